#pragma once

#include "shell/installers/AnatomyGameInstall.h"

namespace soma {

/// The installer of the desktop player. It has no host to show media for it, so it installs those services too.
class AnatomyPCGameInstall : public AnatomyGameInstall {
protected:
    void Created() override;
};

} // namespace soma
