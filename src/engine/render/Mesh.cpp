/*
 * Holds a mesh's triangles and keeps what is derived from them in step. SetData and SetVertices
 * both end in Changed, which recomputes the bounds, takes a new revision and drops the drawing
 * buffers. Buffers then makes those of a level again when they are next asked for.
 */
#include "engine/render/Mesh.h"

#include <atomic>

#include "engine/render/Fingerprint.h"
#include "engine/render/passes/MeshBuffers.h"

namespace soma {
namespace {

std::atomic<std::uint64_t> changes;

} // namespace

Mesh::Mesh() : Mesh(MeshData{}) {}

Mesh::Mesh(MeshData data) {
    SetData(std::move(data));
}

// Defined here because the header only declares MeshBuffers, and destroying the vectors needs the
// complete type.
Mesh::~Mesh() = default;

void Mesh::SetData(MeshData data) {
    mData = std::move(data);
    // Even an empty mesh gets one sub-mesh with one level, so Triangles(0) gives an empty span.
    if (mData.subMeshes.empty())
        mData.subMeshes.push_back({{{.indexCount = static_cast<std::uint32_t>(mData.indices.size())}}});
    if (mData.normals.empty())
        mData.ComputeNormals();
    Changed();
}

void Mesh::SetVertices(std::vector<Vec3> positions, std::vector<PackedDirection> normals,
                       std::vector<PackedDirection> tangents) {
    mData.positions = std::move(positions);
    mData.normals = std::move(normals);
    mData.tangents = std::move(tangents);
    Changed();
}

void Mesh::Changed() {
    mBounds = {};
    for (const Vec3& position : mData.positions)
        mBounds.Include(position);
    mRevision = NewRevision();
    mBuffers.clear();
    ++changes;
}

std::uint64_t Mesh::Changes() {
    return changes;
}

std::span<const std::uint32_t> Mesh::Triangles(int subMesh) const {
    const MeshLevel& full = mData.subMeshes.at(subMesh).levels.front();
    return std::span(mData.indices).subspan(full.firstIndex, full.indexCount);
}

const MeshBuffers& Mesh::Buffers(int subMesh, int level) const {
    const std::vector<MeshLevel>& levels = mData.subMeshes[subMesh].levels;
    // This resizes only after Changed has cleared the list, so references returned earlier hold
    // until then.
    mBuffers.resize(mData.subMeshes.size());
    mBuffers[subMesh].resize(levels.size());
    MeshBuffers& buffers = mBuffers[subMesh][level];
    if (!buffers)
        buffers = MeshBuffers(mData, levels[level], level > 0);
    return buffers;
}

} // namespace soma
