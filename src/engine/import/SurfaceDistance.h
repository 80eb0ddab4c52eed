#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace soma {

using Triangle = std::array<Vec3, 3>;

/// Any distance above `beyond` may be told as less, though still above it.
float SquaredDistance(Vec3 point, const Triangle& corners, float beyond = std::numeric_limits<float>::infinity());

/// Measures how far points lie from a set of triangles.
class SurfaceDistance {
public:
    /// There is at least one triangle. `positions` outlive it.
    SurfaceDistance(std::span<const Vec3> positions, std::span<const std::uint32_t> indices);

    /// The distance of the farthest point, or `atLeast` if that is more. Quickest when neighbours follow each other.
    float Farthest(std::span<const Vec3> points, float atLeast = 0) const;

private:
    struct Search;

    using Corners = std::array<std::uint32_t, 3>;

    Triangle Shape(const Corners& corners) const;
    void Split(std::size_t box, std::span<Corners> triangles);
    void Visit(std::size_t box, std::span<const Corners> triangles, Search& search) const;

    std::span<const Vec3> mPositions;
    /// Numbers of positions rather than places, which would take three times the memory.
    std::vector<Corners> mTriangles;
    /// Box n holds a run of the triangles, and the boxes 2n + 1 and 2n + 2 hold its halves.
    std::vector<Bounds> mBoxes;
};

} // namespace soma
