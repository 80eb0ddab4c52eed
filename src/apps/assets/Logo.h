#pragma once

#include "engine/io/Picture.h"

namespace soma {

/// The watermark, 600 pixels wide and translucent: a cell with its nucleus, and the name.
Picture MakeLogo();

} // namespace soma
