#pragma once

#include "engine/core/Object.h"
#include "shell/host/IHost.h"

namespace soma {

/// The desktop player has no application round it, and answers its own calls.
class DesktopHost : public Object, public IHost {
public:
    /// `startFolder` holds the models that hotspots name, until an account of a library is chosen: then its folder
    /// does.
    explicit DesktopHost(std::string startFolder) : mStartFolder(std::move(startFolder)) {}

    Result<HostAnswer> Call(const HostCall& call) override;

private:
    /// What a hotspot names.
    static Result<> Open(const std::string& method, const std::string& target, const std::string& title);
    std::string CommonFolder() const;

    std::string mStartFolder;
};

} // namespace soma
