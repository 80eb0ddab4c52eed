/*
 * Checks raw triangle data and computes its normals. Validate has to come first for data that may
 * be bad, as the normal methods index the arrays without checks. ComputeNormals and LevelNormals
 * both sum face normals at the corners through AddFaces and pack the results, the one from the
 * full surface and the other from a single level.
 */
#include "engine/render/MeshData.h"

#include <glm/gtc/packing.hpp>

namespace soma {
namespace {

Result<> ValidateLevels(const SubMesh& subMesh, std::size_t indexCount) {
    if (subMesh.levels.empty())
        return Fail("a sub-mesh has no level of detail");
    for (const MeshLevel& level : subMesh.levels) {
        // Added in 64 bits, because in 32 bits 4294967295 + 3 would wrap to 2 and pass.
        if (level.indexCount % 3 != 0 || std::uint64_t{level.firstIndex} + level.indexCount > indexCount)
            return Fail("a level of detail lies outside the indices");
        // Written this way round so that NaN fails too; `error < 0` would let it through.
        if (!(level.error >= 0))
            return Fail("a level of detail has no valid error");
    }
    return {};
}

bool IsFinite(Vec3 point) {
    return std::isfinite(point.x + point.y + point.z);
}

} // namespace

PackedDirection::PackedDirection(Vec3 direction, float sign)
    : bits(glm::packSnorm3x10_1x2(Vec4(Normalized(direction), sign < 0 ? -1 : 1))) {}

Vec3 PackedDirection::Direction() const {
    return Vec3(glm::unpackSnorm3x10_1x2(bits));
}

float PackedDirection::Sign() const {
    // The sign sits in the top two bits, 01 for 1 and 11 for -1, so the highest bit tells them
    // apart.
    return bits >> 31 ? -1 : 1;
}

Result<> MeshData::Validate() const {
    for (const std::size_t length : {normals.size(), tangents.size(), uvs.size(), colors.size(), skin.size()})
        if (length != 0 && length != positions.size())
            return Fail("the vertex arrays differ in length");
    if (!std::ranges::all_of(positions, IsFinite))
        return Fail("a position is not finite");
    if (indices.size() % 3 != 0)
        return Fail("the indices are not whole triangles");
    // The test for empty comes first, as max needs at least one element.
    if (!indices.empty() && std::ranges::max(indices) >= positions.size())
        return Fail("an index lies outside the vertices");
    for (const SkinWeights& vertex : skin)
        for (int i = 0; i < 4; ++i)
            if (!std::isfinite(vertex.weights[i]) || (vertex.weights[i] != 0 && vertex.bones[i] >= bindPoses.size()))
                return Fail("a vertex has a bad bone or weight");
    for (const SubMesh& subMesh : subMeshes)
        if (const auto valid = ValidateLevels(subMesh, indices.size()); !valid)
            return valid;
    return {};
}

std::vector<PackedDirection> MeshData::LevelNormals(const MeshLevel& level) const {
    std::vector<Vec3> sums(positions.size());
    AddFaces(level.firstIndex, level.indexCount, sums);
    std::vector<PackedDirection> turned = normals;
    // A vertex that the level does not use has a zero sum and keeps its normal from the full
    // surface.
    for (std::size_t vertex = 0; vertex < turned.size(); ++vertex)
        if (sums[vertex] != Vec3())
            turned[vertex] = PackedDirection(sums[vertex]);
    return turned;
}

void MeshData::ComputeNormals() {
    std::vector<Vec3> sums(positions.size());
    if (subMeshes.empty())
        AddFaces(0, indices.size(), sums);
    // Only the first level counts, since the coarser ones cover the same surface again.
    for (const SubMesh& subMesh : subMeshes)
        AddFaces(subMesh.levels[0].firstIndex, subMesh.levels[0].indexCount, sums);
    normals.assign(sums.begin(), sums.end());
}

void MeshData::AddFaces(std::size_t first, std::size_t count, std::vector<Vec3>& sums) const {
    for (std::size_t i = first; i < first + count; i += 3) {
        // The cross product is twice as long as the face's area: a right triangle with legs of 1
        // adds a length of 1, one with legs of 2 adds 4.
        const Vec3 a = positions[indices[i]], b = positions[indices[i + 1]], c = positions[indices[i + 2]];
        for (std::size_t corner = i; corner < i + 3; ++corner)
            sums[indices[corner]] += glm::cross(b - a, c - a);
    }
}

} // namespace soma
