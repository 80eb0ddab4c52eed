#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/core/Result.h"

namespace soma {

struct HostCall {
    /// One of the names in `SendMobileMsg`.
    std::string method;
    /// None, one or two.
    std::vector<std::string> arguments;
    /// Whether the player waits for an answer.
    bool wantsAnswer = false;
};

using HostAnswer = std::variant<std::monostate, bool, std::string>;

/// The application that the player runs in: all that a port to another one has to replace. The installer registers it.
class IHost {
public:
    virtual ~IHost() = default;

    /// Returns once the host has answered. It fails if the host cannot be reached or does not know the method.
    virtual Result<HostAnswer> Call(const HostCall& call) = 0;
    /// For a host that has a window round the player's.
    virtual void SetWindowFlags(int /*flags*/, int /*mask*/) {}
};

} // namespace soma
