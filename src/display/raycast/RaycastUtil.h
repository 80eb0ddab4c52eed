#pragma once

#include "engine/core/Action.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace soma {

/// Follows the collider under a ray from one test to the next. When the ray goes straight from one collider to another,
/// the new one's stay comes before the old one's exit, and its enter a test later.
class RaycastUtil {
public:
    using RaycastEvent = Action<Collider&>;

    RaycastEvent OnRaycastEnter;
    RaycastEvent OnRaycastStay;
    RaycastEvent OnRaycastExit;

    /// Whether anything was hit.
    bool UpdateRaycast(const Ray& ray, float distance, LayerMask layerMask = AllLayers);
    void UpdateRaycast(Vec3 origin, Vec3 direction, float distance, LayerMask layerMask = AllLayers);

    /// Of the last test; without a collider after a miss.
    const RayHit& Hit() const { return mHit; }
    const RayHit& GetHit() const { return mHit; }

private:
    void Leave();

    RayHit mHit;
    bool mIsEntered = false;
    Handle<Collider> mLastCollider;
};

} // namespace soma
