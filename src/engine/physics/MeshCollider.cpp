#include "engine/physics/MeshCollider.h"

#include "engine/physics/MeshTree.h"
#include "engine/render/Renderer.h"

namespace soma {

void MeshCollider::SetMesh(std::shared_ptr<Mesh> mesh) {
    mMesh = std::move(mesh);
    ShapeChanged();
}

void MeshCollider::Describe(Fields& fields) {
    // Whoever describes it may go on to give it another mesh.
    ShapeChanged();
    Collider::Describe(fields);
    fields.Add("mesh", mMesh);
}

Bounds MeshCollider::LocalBounds() const {
    const Mesh* surface = Surface();
    return surface ? surface->LocalBounds() : Bounds{};
}

std::optional<Collider::LocalHit> MeshCollider::Intersect(const Ray& localRay, float maxDistance) {
    const Mesh* surface = Surface();
    if (!surface)
        return std::nullopt;
    if (mTree && mTree->IsOf(*surface))
        return mTree->Intersect(localRay, maxDistance);
    mTree = MeshTree::Existing(*surface);
    if (std::exchange(mScannedRevision, surface->Revision()) != surface->Revision())
        mScans = 0;
    // Building a tree costs about as much as six scans, and most parts are crossed by a ray once or twice: trees for
    // all of a model of two million triangles would take a third of a second and a hundred megabytes.
    constexpr int ScansBeforeTree = 6;
    if (!mTree && ++mScans <= ScansBeforeTree)
        return MeshTree::Scan(*surface, localRay, maxDistance);
    if (!mTree)
        mTree = MeshTree::Of(*surface);
    return mTree->Intersect(localRay, maxDistance);
}

const Mesh* MeshCollider::Surface() const {
    if (mMesh)
        return mMesh.get();
    if (!mRenderer)
        mRenderer = Owner().Get<MeshRenderer>();
    return mRenderer ? mRenderer->PosedMesh() : nullptr;
}

} // namespace soma
