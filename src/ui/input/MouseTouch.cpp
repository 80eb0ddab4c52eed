/*
 * Samples the mouse once per call and raises movement first, then press, update and release. The
 * position and flags are refreshed in between, so a movement handler still reads those of the call
 * before.
 */
#include "ui/input/MouseTouch.h"

#include "engine/input/Input.h"

namespace soma {
namespace {

bool EitherButton(bool (*test)(MouseButton)) {
    return test(MouseButton::Left) || test(MouseButton::Right);
}

// A button that is up gives zero, which tells listeners that its drag is over.
Vec2 AxesWhile(bool held) {
    return held ? Input::MouseAxes() : Vec2{};
}

} // namespace

void MouseTouch::OnUpdate() {
    mTouchDeltaPosition = AxesWhile(EitherButton(Input::IsHeld));
    const Vec2 move = AxesWhile(Input::IsHeld(MouseButton::Right));
    const Vec2 rotate = AxesWhile(Input::IsHeld(MouseButton::Left));
    OnMoveAction(move.x, move.y);
    OnRotateAction(rotate.x, rotate.y);
    OnScaleAction(Input::WheelAxis());

    mTouchPosition = Input::MousePosition();
    mTouchDown = EitherButton(Input::WasPressed);
    mTouchUp = EitherButton(Input::WasReleased);
    mTouchUpdate = EitherButton(Input::IsHeld);
    if (mTouchDown)
        TouchPressAction(mTouchPosition);
    if (mTouchUpdate)
        TouchUpdateAction(mTouchPosition);
    if (mTouchUp)
        TouchReleaseAction(mTouchPosition);
}

} // namespace soma
