#pragma once

#include <string>

#include "apps/samples/Studio.h"
#include "apps/samples/eye/Eye.h"

namespace soma::samples {

/// Writes the sound and the video of the sample eye's hotpoints into `eyeFolder`, and into the streaming-assets folders
/// the pictures, videos and music that the lists in assets/streaming name.
[[nodiscard]] Result<> WriteMedia(const eye::Eye& eye, Studio& studio, const std::string& eyeFolder);

} // namespace soma::samples
