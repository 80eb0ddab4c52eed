/*
 * Finds the collider at a screen point by trying the cameras that carry a running raycaster, from
 * the last one back, until a ray hits.
 */
#include "engine/canvas/events/PhysicsRaycaster.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace soma {

PointerHit PhysicsRaycaster::HitAt(Vec2 screenPoint) {
    const auto cameras = Camera::All();
    for (auto last = cameras.rbegin(); last != cameras.rend(); ++last) {
        const Camera& camera = **last;
        const auto* caster = camera.Owner().Get<PhysicsRaycaster>();
        if (!caster || !caster->IsRunning() || !camera.PixelRect().Contains(screenPoint))
            continue;
        const Ray ray = camera.ScreenPointToRay(screenPoint);
        // The masks are intersected, so eventLayers cannot add a layer that the camera lacks. A
        // miss goes on to the camera before.
        if (const auto hit = Physics::Raycast(ray, camera.farClip, camera.layers & caster->eventLayers))
            return {hit->object, hit->point, hit->normal};
    }
    return {};
}

void PhysicsRaycaster::Describe(Fields& fields) {
    fields.Add("event-layers", eventLayers);
}

} // namespace soma
