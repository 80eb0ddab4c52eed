#pragma once

#include "engine/input/Pointers.h"
#include "engine/scene/SceneObject.h"

namespace soma {

/// What lies under a pointer. Without an object the rest means nothing.
struct PointerHit {
    Handle<SceneObject> object;
    /// In world space; the normal only on a collider.
    Vec3 point, normal;
    bool isUI = false;
};

/// The state of a finger, or of the mouse with its left button: the other buttons belong to the camera. Positions are
/// pixels from the bottom left.
struct PointerEvent {
    int pointerId = Pointer::MouseId;
    Vec2 position;
    /// Since the last frame.
    Vec2 delta;
    Vec2 pressPosition;
    /// Wheel notches; y is positive away from the user.
    Vec2 scroll;
    /// 2 from the second press of a double click on, and so forth.
    int clickCount = 0;
    /// From `BeginDrag` to `EndDrag`.
    bool dragging = false;
    /// Colliders are not looked for during a drag: the hit then stays the last one until the release.
    PointerHit hit;
    PointerHit pressHit;
};

} // namespace soma
