#pragma once

#include <memory>

#include "engine/physics/Collider.h"

namespace soma {

class Mesh;
class MeshRenderer;
class MeshTree;

/// The full surface of a mesh: the one it is given, or else the one that its object's renderer draws, as posed.
class MeshCollider : public Collider {
public:
    void SetMesh(std::shared_ptr<Mesh> mesh);

    void Describe(Fields& fields) override;
    bool HasCountedBounds() const override { return true; }

protected:
    Bounds LocalBounds() const override;
    std::optional<LocalHit> Intersect(const Ray& localRay, float maxDistance) override;

private:
    const Mesh* Surface() const;

    std::shared_ptr<Mesh> mMesh;
    mutable Handle<MeshRenderer> mRenderer;
    std::shared_ptr<const MeshTree> mTree;
    /// Of the surface as it is now, until a tree pays.
    int mScans = 0;
    std::uint64_t mScannedRevision = 0;
};

} // namespace soma
