/*
 * Stands in for a real host: it carries nothing out, answers each call with a default
 * `HostAnswer`, and leaves the notes for the test to read.
 */
#pragma once

#include <fmt/format.h>

#include "engine/core/Object.h"
#include "shell/host/IHost.h"

namespace soma::test {

/// Notes the calls that carry arguments.
class NotingHost : public Object, public IHost {
public:
    Result<HostAnswer> Call(const HostCall& call) override {
        // Method "a" with arguments "b" and "c" gives "a b c".
        if (!call.arguments.empty())
            calls.push_back(fmt::format("{} {}", call.method, fmt::join(call.arguments, " ")));
        return HostAnswer();
    }

    std::vector<std::string> calls;
};

} // namespace soma::test
