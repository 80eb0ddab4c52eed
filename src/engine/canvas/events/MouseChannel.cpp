/*
 * Finds the object whose collider is under one pointer and raises MouseEvents on it: exit and
 * enter when the object changes, then down or up, then over. ObjectAt searches the cameras from
 * the last one back, and MouseChannel remembers the hovered and the pressed object between frames.
 */
#include "engine/canvas/events/MouseChannel.h"

#include "engine/canvas/events/MouseEvents.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace soma {
namespace {

/// Listeners are few and small, so they are tried before the whole scene is.
bool MeetsListener(const Ray& ray, const Camera& camera) {
    for (const MouseEvents* listener : MouseEvents::Running())
        if (listener->Owner().IsOnLayers(camera.layers))
            for (Collider* collider : listener->Owner().GetAll<Collider>())
                if (collider->IsRunning() && collider->Raycast(ray, camera.farClip))
                    return true;
    return false;
}

SceneObject* ObjectAt(Vec2 position) {
    const auto cameras = Camera::All();
    for (auto last = cameras.rbegin(); last != cameras.rend(); ++last) {
        const Camera& camera = **last;
        if (camera.targetTexture || !camera.PixelRect().Contains(position))
            continue;
        if (const Ray ray = camera.ScreenPointToRay(position); MeetsListener(ray, camera))
            if (const auto hit = Physics::Raycast(ray, camera.farClip, camera.layers))
                return hit->object;
        // Only a camera that clears just the depth leaves the picture of the earlier ones visible,
        // so only then does the search go on to them.
        if (camera.clear != ClearMode::Depth)
            break;
    }
    return nullptr;
}

void Raise(const SceneObject* object, Action<> MouseEvents::* event) {
    if (!object)
        return;
    for (const MouseEvents* listener : object->GetAll<MouseEvents>())
        if (listener->IsRunning())
            Guarded(listener->*event);
}

} // namespace

void MouseChannel::Update(const Pointer* pointer) {
    // Without running listeners no ray is cast, and the pointer counts as being over nothing.
    const Handle<SceneObject> under =
        pointer && !MouseEvents::Running().empty() ? ObjectAt(pointer->position) : nullptr;
    if (under != mHovered) {
        Raise(std::exchange(mHovered, under), &MouseEvents::OnExit);
        Raise(under, &MouseEvents::OnEnter);
    }
    if (pointer && pointer->pressed) {
        mPressed = under;
        Raise(under, &MouseEvents::OnDown);
    } else if (!pointer || !pointer->held) {
        // The exchange empties mPressed, so OnUp is raised once and not in each frame without a
        // press. A pointer that vanishes ends the press too.
        Raise(std::exchange(mPressed, nullptr), &MouseEvents::OnUp);
    }
    Raise(under, &MouseEvents::OnOver);
}

} // namespace soma
