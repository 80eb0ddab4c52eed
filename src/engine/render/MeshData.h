#pragma once

#include <cstdint>
#include <vector>

#include <glm/gtc/type_precision.hpp>

#include "engine/core/Math.h"
#include "engine/core/Result.h"

namespace soma {

/// A direction and a sign in four bytes, as GL_INT_2_10_10_10_REV.
struct PackedDirection {
    PackedDirection() = default;
    /// Normalises `direction`.
    PackedDirection(Vec3 direction, float sign = 1);

    Vec3 Direction() const;
    float Sign() const;
    bool operator==(const PackedDirection&) const = default;

    std::uint32_t bits = 0;
};

struct SkinWeights {
    glm::u16vec4 bones; ///< Indices of bind poses, and of the renderer's bones.
    Vec4 weights;       ///< Their sum is 1.
};

/// A run of `MeshData::indices`.
struct MeshLevel {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    /// How far it strays from the full surface, in the mesh's own units.
    float error = 0;
};

/// The triangles that one material covers.
struct SubMesh {
    /// The full surface first, then ever coarser levels of detail over the same vertices.
    std::vector<MeshLevel> levels;
};

/// Triangles as plain arrays, whose elements can be stored byte for byte. A triangle's front is the side from which its
/// corners run clockwise: where cross(b - a, c - a) points.
struct MeshData {
    std::vector<Vec3> positions;
    // Each of these is empty or as long as `positions`.
    std::vector<PackedDirection> normals;
    std::vector<PackedDirection> tangents; ///< Along u; v runs along cross(normal, tangent) * sign.
    std::vector<Vec2> uvs;                 ///< From the picture's bottom left.
    std::vector<glm::u8vec4> colors;       ///< sRGB and alpha.
    std::vector<SkinWeights> skin;

    /// From the mesh's space to each bone's.
    std::vector<Mat4> bindPoses;
    std::vector<std::uint32_t> indices;
    /// None stands for one that has all the indices.
    std::vector<SubMesh> subMeshes;

    /// Checks every length, range and index. Data from outside must pass before it becomes a `Mesh`.
    Result<> Validate() const;
    /// Smooth normals, from the full surface.
    void ComputeNormals();
    /// The normals with which a coarser level is shaded: smooth ones from its own faces, for the vertices that it uses.
    /// Where it spans the ridges of a finely modelled surface, the normals of the full surface would shade it in
    /// streaks.
    std::vector<PackedDirection> LevelNormals(const MeshLevel& level) const;

private:
    /// Adds the faces of a run of indices to the sums of their corners, each weighted by its area.
    void AddFaces(std::size_t first, std::size_t count, std::vector<Vec3>& sums) const;
};

} // namespace soma
