#pragma once

#include "media/images/ImageData.h"

namespace soma {

// A video is described as a picture is, with the same fields, and a list of them has the same key.
using VideoInfo = ImageInfo;
using VideoData = ImageData;

} // namespace soma
