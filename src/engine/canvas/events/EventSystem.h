#pragma once

#include "engine/scene/SceneObject.h"

namespace soma {

/// Sends the pointers' events to `PointerHandler`s and `MouseEvents`, and keeps the focus. It is part of the frame, so
/// no scene needs an object for it, and every canvas is its own ray caster.
class EventSystem {
public:
    /// In seconds, from press to press.
    static constexpr double DoubleClickTime = 0.3;
    /// How many pixels a held pointer must travel to drag.
    static float DragThreshold();

    /// Whether a graphic that takes the pointer lies under the mouse or a finger just now. Colliders do not count.
    static bool IsPointerOverUI();
    static bool IsOverUI(Vec2 screenPoint);

    /// The object with the focus. A press moves it to the nearest object that wants it, or to none.
    static SceneObject* Selected();
    static void Select(SceneObject* object);

    /// For the frame loop.
    static void Update();
    static void Reset();
};

} // namespace soma
