#pragma once

#include "shell/installers/AnatomyGameInstall.h"

namespace soma {

/// The installer of the asset tool.
class ModelAssetToolGameInstall : public AnatomyGameInstall {};

} // namespace soma
