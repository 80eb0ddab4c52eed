#pragma once

#include <string>

#include "engine/core/Result.h"

namespace soma::samples {

/// Writes every sample afresh into its own folder in `folder`. `sourceFolder` is the project's samples/ folder.
[[nodiscard]] Result<> WriteSampleLibrary(const std::string& sourceFolder, const std::string& folder);

} // namespace soma::samples
