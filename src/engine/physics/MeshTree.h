#pragma once

#include <memory>

#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"

struct RTCSceneTy;

namespace soma {

/// The search tree over one mesh's triangles. It holds its own copy of them.
class MeshTree {
public:
    /// Built on first need and shared by all who ask while anybody holds it.
    static std::shared_ptr<const MeshTree> Of(const Mesh& mesh);
    /// Null unless somebody holds the mesh's tree.
    static std::shared_ptr<const MeshTree> Existing(const Mesh& mesh);
    /// The same answer as a tree's, by trying every triangle: a few of these cost less than building the tree.
    static std::optional<Collider::LocalHit> Scan(const Mesh& mesh, const Ray& ray, float maxDistance);

    explicit MeshTree(const Mesh& mesh);
    MeshTree(const MeshTree&) = delete;
    ~MeshTree();

    /// False once the mesh has changed.
    bool IsOf(const Mesh& mesh) const { return mRevision == mesh.Revision(); }
    std::optional<Collider::LocalHit> Intersect(const Ray& ray, float maxDistance) const;

private:
    std::uint64_t mRevision;
    RTCSceneTy* mScene;
};

} // namespace soma
