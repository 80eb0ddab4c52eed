#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace soma::samples {

/// A smooth sheet over the unit square. Its front is the side of cross(d/du, d/dv).
struct Patch {
    Size cells;
    std::function<Vec3(Vec2 uv)> point;
    bool flipped = false;
    /// Asked with the middle of each cell; null keeps them all.
    std::function<bool(Vec2 uv)> keep;
};

/// Triangles of one material.
struct Surface {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<std::uint32_t> indices;

    /// Shading is smooth within a patch, also across its seams and poles, and creased between patches.
    void Add(const Patch& patch);
    void Add(const Surface& other);
    /// Replaces the texture coordinates by a projection.
    void Project(const std::function<Vec2(Vec3 position)>& uvAt);
};

} // namespace soma::samples
