#pragma once

#include "engine/core/Action.h"
#include "engine/physics/Collider.h"

namespace soma {

class Camera;

/// Takes the object whose collider was hit, or null for empty space.
using ClickDelegate = Action<SceneObject*>;

class IRayCast {
public:
    virtual ~IRayCast() = default;

    /// A press and a release at one place. It follows `ClickUpEvent`.
    ClickDelegate ClickEvent;
    /// Only when something is hit.
    ClickDelegate ClickDownEvent;
    /// Also after a drag; with null when a press in the 3D view is released over the UI.
    ClickDelegate ClickUpEvent;

    /// The installer calls it every frame.
    virtual void OnUpdate() = 0;
};

/// Turns presses and releases in the 3D view into clicks on colliders. Register the touch service before making one.
class RayCast : public Object, public IRayCast {
public:
    RayCast();

    virtual void TouchPress(Vec2 position);
    virtual void TouchRelease(Vec2 position);
    void OnUpdate() override {}

protected:
    static Camera* CurrentCamera();
    /// Needs a current camera. A miss has no object.
    static RayHit CastAt(Vec2 screenPoint);

private:
    bool mHasTouchService = false;
    bool mIsPressed = false;
    Vec2 mDownPosition;
    Handle<SceneObject> mDownObject;
};

} // namespace soma
