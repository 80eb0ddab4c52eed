#include "apps/samples/modelling/Surface.h"

#include <unordered_map>

#include <glm/gtx/hash.hpp>

namespace soma::samples {

namespace {

/// Makes the two sides of a seam, and the points of a pole, exactly equal. Adding zero turns -0 into 0.
Vec3 Snapped(Vec3 point) {
    return glm::round(point * 4096.f) / 4096.f + 0.f;
}

} // namespace

void Surface::Add(const Patch& patch) {
    Surface sheet;
    for (int row = 0; row <= patch.cells.y; ++row)
        for (int column = 0; column <= patch.cells.x; ++column) {
            sheet.uvs.push_back(Vec2(column, row) / Vec2(patch.cells));
            sheet.positions.push_back(Snapped(patch.point(sheet.uvs.back())));
        }

    std::unordered_map<Vec3, Vec3> normalAt;
    const auto addTriangle = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        if (patch.flipped)
            std::swap(b, c);
        const auto& points = sheet.positions;
        const Vec3 normal = glm::cross(points[b] - points[a], points[c] - points[a]);
        if (glm::length(normal) < 1e-6f)
            return;
        for (const std::uint32_t corner : {a, b, c}) {
            sheet.indices.push_back(corner);
            normalAt[points[corner]] += normal;
        }
    };
    const int stride = patch.cells.x + 1;
    for (int row = 0; row < patch.cells.y; ++row)
        for (int column = 0; column < patch.cells.x; ++column) {
            if (patch.keep && !patch.keep((Vec2(column, row) + 0.5f) / Vec2(patch.cells)))
                continue;
            const int corner = row * stride + column;
            addTriangle(corner, corner + 1, corner + stride);
            addTriangle(corner + 1, corner + stride + 1, corner + stride);
        }

    for (const Vec3& position : sheet.positions)
        sheet.normals.push_back(Normalized(normalAt[position]));
    Add(sheet);
}

void Surface::Add(const Surface& other) {
    for (const std::uint32_t index : other.indices)
        indices.push_back(index + positions.size());
    positions.insert(positions.end(), other.positions.begin(), other.positions.end());
    normals.insert(normals.end(), other.normals.begin(), other.normals.end());
    uvs.insert(uvs.end(), other.uvs.begin(), other.uvs.end());
}

void Surface::Project(const std::function<Vec2(Vec3)>& uvAt) {
    std::ranges::transform(positions, uvs.begin(), uvAt);
}

} // namespace soma::samples
