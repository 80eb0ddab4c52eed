#pragma once

#include "shell/installers/ToolGameInstall.h"

namespace soma {

/// The installer of the information editor.
class ModelToolEditorGameInstall : public ToolGameInstall {};

} // namespace soma
