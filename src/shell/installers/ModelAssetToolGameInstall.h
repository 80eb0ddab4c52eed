#pragma once

#include "shell/installers/ToolGameInstall.h"

namespace soma {

/// The installer of the asset tool.
class ModelAssetToolGameInstall : public ToolGameInstall {};

} // namespace soma
