#pragma once

#include "engine/core/Fields.h"

namespace soma {

/// A distance inwards from each edge. Stored as "all", "horizontal vertical" or "left top right bottom".
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Shrink(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }
};

template <>
struct Codec<Insets> {
    static Result<> Read(const Json& json, Insets& value, const References&);
};

} // namespace soma
