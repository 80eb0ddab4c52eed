#pragma once

#include "apps/samples/eye/Eye.h"
#include "tools/pipeline/NameList.h"

namespace soma::samples {

/// Writes the show-object viewer's "EyeModel" into the streaming-assets folder, and adds its bundle to that folder's
/// set. Its sound, picture and video are those of the sample in `eyeFolder`.
[[nodiscard]] Result<> WriteShowObject(const eye::Eye& eye, const NameList& names, const std::string& eyeFolder,
                                       const std::string& streaming);

} // namespace soma::samples
