#pragma once

#include <memory>
#include <span>

#include "engine/core/Object.h"
#include "engine/render/MeshData.h"

namespace soma {

class MeshBuffers;

/// Triangles to draw and to cast rays at. It may be made on any thread; each level of detail is uploaded when it is
/// first drawn.
class Mesh : public Asset {
public:
    Mesh();
    /// `data` is valid. Missing normals are computed, and a missing sub-mesh list is filled in.
    explicit Mesh(MeshData data);
    ~Mesh() override;

    const MeshData& Data() const { return mData; }
    void SetData(MeshData data);
    /// Moves the vertices and keeps the triangles. The lengths stay as they are.
    void SetVertices(std::vector<Vec3> positions, std::vector<PackedDirection> normals,
                     std::vector<PackedDirection> tangents);

    const Bounds& LocalBounds() const { return mBounds; }
    int SubMeshCount() const { return static_cast<int>(mData.subMeshes.size()); }
    /// The full surface of a sub-mesh, three indices to a triangle.
    std::span<const std::uint32_t> Triangles(int subMesh) const;
    /// Changes with the data, and is never the same for two meshes.
    std::uint64_t Revision() const { return mRevision; }
    /// Grows whenever the data of any mesh changes, on any thread.
    static std::uint64_t Changes();

    /// For drawing.
    const MeshBuffers& Buffers(int subMesh, int level) const;

private:
    void Changed();

    MeshData mData;
    Bounds mBounds;
    std::uint64_t mRevision = 0;
    /// By sub-mesh and level.
    mutable std::vector<std::vector<MeshBuffers>> mBuffers;
};

} // namespace soma
