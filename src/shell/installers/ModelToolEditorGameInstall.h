#pragma once

#include "shell/installers/AnatomyGameInstall.h"

namespace soma {

/// The installer of the information editor.
class ModelToolEditorGameInstall : public AnatomyGameInstall {};

} // namespace soma
