#pragma once

#include "engine/core/Object.h"
#include "shell/host/IHost.h"

namespace soma {

/// The desktop player has no application round it, and answers its own calls.
class DesktopHost : public Object, public IHost {
public:
    /// `commonFolder` holds the models that hotspots name.
    explicit DesktopHost(std::string commonFolder) : mCommonFolder(std::move(commonFolder)) {}

    Result<HostAnswer> Call(const HostCall& call) override;

private:
    /// What a hotspot names.
    static Result<> Open(const std::string& method, const std::string& target, const std::string& title);

    std::string mCommonFolder;
};

} // namespace soma
