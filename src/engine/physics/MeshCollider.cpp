#include "engine/physics/MeshCollider.h"

#include "engine/physics/MeshTree.h"
#include "engine/render/Renderer.h"

namespace soma {

void MeshCollider::Describe(Fields& fields) {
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
    if (!mTree || !mTree->IsOf(*surface))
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
