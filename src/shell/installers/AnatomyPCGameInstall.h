#pragma once

#include "shell/installers/AnatomyGameInstall.h"

namespace soma {

/// The installer of the desktop player.
class AnatomyPCGameInstall : public AnatomyGameInstall {};

} // namespace soma
