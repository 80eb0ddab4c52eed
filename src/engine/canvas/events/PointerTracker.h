#pragma once

#include <cstdint>
#include <vector>

#include "engine/canvas/events/PointerEvent.h"

namespace soma {

/// The presses that make a double click. Fingers come and go, so all pointers share one.
struct ClickSeries {
    Handle<SceneObject> target;
    Vec2 position;
    double time = 0;
    int count = 0;
};

/// Turns the state of one pointer into events. Private to the event system.
class PointerTracker {
public:
    void Update(const Pointer& pointer, ClickSeries& clicks);
    /// For a pointer that has gone without a release: what it hovered hears that it has left.
    void Leave() { Hover(nullptr); }

private:
    PointerHit FindHit(const Pointer& pointer);
    bool IsSceneHitStale(const Pointer& pointer) const;
    void Hover(SceneObject* object);
    void Press(ClickSeries& clicks);
    void Move();
    void Release(bool mayClick);

    PointerEvent mEvent;
    /// The object under the pointer, then its ancestors.
    std::vector<Handle<SceneObject>> mHovered;
    Handle<SceneObject> mPressed, mClicked, mDragged;
    /// Held, and past the drag threshold, whether or not anything is dragged.
    bool mStrayed = false;

    /// The last ray cast into the scene.
    PointerHit mSceneHit;
    double mSceneHitTime = 0;
    std::uint64_t mCameraStamp = 0;
};

} // namespace soma
