#pragma once

#include <string>

#include "engine/canvas/graphics/Image.h"
#include "engine/core/Action.h"

namespace soma {

/// Blanks the image and fetches its picture; a relative path lies in the streaming-assets folder. An earlier fetch for
/// the same image is dropped, so a cell that is reused never shows the last row's picture.
void LoadThumbnail(Image& image, const std::string& path, Action<> shown = {});

} // namespace soma
