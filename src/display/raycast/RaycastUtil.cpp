/*
 * Compares the collider of each test with the one kept from the test before, and raises enter,
 * stay and exit from the difference.
 */
#include "display/raycast/RaycastUtil.h"

#include "engine/physics/Physics.h"

namespace soma {

bool RaycastUtil::UpdateRaycast(const Ray& ray, float distance, LayerMask layerMask) {
    mHit = Physics::Raycast(ray, distance, layerMask).value_or(RayHit{});
    Collider* collider = mHit.collider;
    if (!collider) {
        if (mIsEntered)
            Leave();
        return false;
    }
    if (!std::exchange(mIsEntered, true))
        OnRaycastEnter(*collider);
    OnRaycastStay(*collider);
    // Going from A straight to B, the flag is still set from A, so B gets no enter yet. `Leave`
    // reports A's exit and clears the flag, which makes the next test enter B.
    if (mLastCollider && mLastCollider != collider)
        Leave();
    mLastCollider = collider;
    return true;
}

void RaycastUtil::UpdateRaycast(Vec3 origin, Vec3 direction, float distance, LayerMask layerMask) {
    UpdateRaycast({origin, Normalized(direction)}, distance, layerMask);
}

void RaycastUtil::Leave() {
    mIsEntered = false;
    if (Collider* left = std::exchange(mLastCollider, nullptr))
        OnRaycastExit(*left);
}

} // namespace soma
