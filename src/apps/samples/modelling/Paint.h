#pragma once

#include <functional>

#include "engine/io/Picture.h"

namespace soma::samples {

/// From 0xRRGGBB.
constexpr Color Rgb(std::uint32_t hex) {
    return {(hex >> 16 & 255) / 255.f, (hex >> 8 & 255) / 255.f, (hex & 255) / 255.f};
}

/// Is called from several threads at once.
using Painter = std::function<Color(Vec2 uv)>;

Picture Paint(Size size, const Painter& painter);

} // namespace soma::samples
