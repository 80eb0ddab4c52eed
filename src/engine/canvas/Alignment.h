#pragma once

#include <utility>

#include "engine/core/Math.h"

namespace soma {

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// (0, 0) for the bottom left, (1, 1) for the top right.
inline Vec2 FractionOf(Alignment alignment) {
    const int index = std::clamp(std::to_underlying(alignment), 0, 8);
    return Vec2(index % 3, 2 - index / 3) * 0.5f;
}

/// A rectangle of that extent, aligned in `area`.
inline Rect Aligned(Vec2 extent, const Rect& area, Alignment alignment) {
    const Vec2 min = area.min + (area.Extent() - extent) * FractionOf(alignment);
    return {min, min + extent};
}

} // namespace soma
