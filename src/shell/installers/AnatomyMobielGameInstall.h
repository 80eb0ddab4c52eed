#pragma once

#include "shell/installers/AnatomyGameInstall.h"

namespace soma::anatomy {

/// The installer of the build that runs inside a host.
class AnatomyMobielGameInstall : public AnatomyGameInstall {
protected:
    void InstallResLoad() override;
};

} // namespace soma::anatomy
