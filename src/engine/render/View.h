#pragma once

#include <array>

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
    /// Left, right, bottom, top, near and far, each facing inwards: a point is in sight where it is on the front of
    /// all.
    std::array<Vec4, 6> Planes() const {
        const Mat4 rows = glm::transpose(worldToClip);
        std::array<Vec4, 6> planes;
        for (int i = 0; i < 3; ++i) {
            planes[2 * i] = rows[3] + rows[i];
            planes[2 * i + 1] = rows[3] - rows[i];
        }
        return planes;
    }
    /// Along the view axis.
    float DepthOf(Vec3 point) const { return glm::dot(point - position, forward); }
    /// How many pixels a unit of length covers at that depth.
    float PixelsPerUnit(float depth) const {
        const float atUnitDepth = std::abs(projection[1][1]) * static_cast<float>(size.y) / 2;
        return IsOrthographic() ? atUnitDepth : atUnitDepth / std::max(depth, 1e-6f);
    }
};

} // namespace soma
