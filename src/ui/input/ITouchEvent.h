#pragma once

#include "engine/core/Action.h"
#include "engine/core/Math.h"

namespace soma {

/// The one source of pointer input, in the service locator. Positions are pixels from the bottom left.
///
/// Share a callback with `Add`; assigning to it replaces everybody's handlers.
class ITouchEvent {
public:
    virtual ~ITouchEvent() = default;

    /// A drag of one pointer, and (0, 0) at its end.
    Action<float, float> OnRotateAction;
    /// A relative change, positive when the fingers spread.
    Action<float> OnScaleAction;
    /// The units of `OnMoveAction` in a pixel.
    static constexpr float MovePerPixel = 0.03f;

    /// A drag of several pointers, and (0, 0) when they halt or leave.
    Action<float, float> OnMoveAction;
    /// A hovering mouse counts as an update.
    Action<Vec2> TouchPressAction, TouchUpdateAction, TouchReleaseAction;

    virtual void OnInit() = 0;
    virtual void OnClear() = 0;
    /// Called by the installer every frame.
    virtual void OnUpdate() = 0;

    /// From a press to the next movement, which may come long after a still tap's release.
    virtual bool TouchDown() const = 0;
    virtual bool TouchUp() const = 0;
    virtual bool TouchUpdate() const = 0;
    /// The last movement of a gesture; zero once that has ended.
    virtual Vec2 TouchDeltaPosition() const = 0;
    virtual Vec2 TouchPosition() const = 0;
};

} // namespace soma
