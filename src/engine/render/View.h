#pragma once

#include "engine/core/Math.h"

namespace soma {

/// One camera's sight of the world, for one picture.
struct View {
    Mat4 worldToView; ///< The camera looks along +z.
    Mat4 projection;
    Mat4 worldToClip;
    Vec3 position;
    Vec3 forward;
    Size size; ///< In pixels.

    bool IsOrthographic() const { return projection[2][3] == 0; }
    /// Along the view axis.
    float DepthOf(Vec3 point) const { return glm::dot(point - position, forward); }
    /// How many pixels a unit of length covers at that depth.
    float PixelsPerUnit(float depth) const {
        const float atUnitDepth = std::abs(projection[1][1]) * static_cast<float>(size.y) / 2;
        return IsOrthographic() ? atUnitDepth : atUnitDepth / std::max(depth, 1e-6f);
    }
};

} // namespace soma
