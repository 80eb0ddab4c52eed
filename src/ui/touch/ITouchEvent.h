#pragma once

#include "engine/core/Action.h"
#include "engine/core/Math.h"

namespace soma {

/// The pointer and gesture service. Positions and movements are pixels, from the bottom left.
class ITouchEvent {
public:
    virtual ~ITouchEvent() = default;

    /// A drag with one pointer, and with several.
    Action<float, float> OnRotateAction, OnMoveAction;
    /// A pinch, as a relative change that is positive when the fingers spread.
    Action<float> OnScaleAction;
    Action<Vec2> TouchPressAction, TouchUpdateAction, TouchReleaseAction;

    virtual void OnInit() = 0;
    virtual void OnClear() = 0;
    /// The installer calls it every frame.
    virtual void OnUpdate() = 0;

    virtual bool TouchDown() const = 0;
    virtual bool TouchUp() const = 0;
    virtual bool TouchUpdate() const = 0;
    virtual Vec2 TouchDeltaPosition() const = 0;
    virtual Vec2 TouchPosition() const = 0;
};

} // namespace soma
