/*
 * Reads the current touches and acts on their number: one finger presses, updates, rotates and
 * releases, two scale, and more only refresh the position and delta. With no touch the stored
 * state is left as it was.
 */
#include "ui/input/MultiFingerTouch.h"

namespace soma {
namespace {

constexpr float RotatePerPixel = 0.01f;
constexpr float ScaleStep = 0.5f;

} // namespace

void MultiFingerTouch::OnUpdate() {
    const std::vector<Touch>& touches = Input::Touches();
    if (touches.empty())
        return;
    mTouchDeltaPosition = touches[0].delta;
    mTouchPosition = touches[0].position;
    if (touches.size() == 1)
        FollowOne(touches[0]);
    else if (touches.size() == 2)
        FollowTwo(touches[0], touches[1]);
}

void MultiFingerTouch::FollowOne(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        mTouchDown = true;
        mTouchUp = false;
        TouchPressAction(touch.position);
    } else if (touch.phase == TouchPhase::Moved) {
        TouchUpdateAction(touch.position);
        mTouchUpdate = true;
        OnRotateAction(touch.delta.x * RotatePerPixel, touch.delta.y * RotatePerPixel);
    } else if (touch.phase == TouchPhase::Ended) {
        // Rotation stops before the release is announced; the flags change between the last update
        // and the release callback.
        OnRotateAction(0, 0);
        TouchUpdateAction(touch.position);
        mTouchDown = mTouchUpdate = false;
        mTouchUp = true;
        TouchReleaseAction(touch.position);
    }
}

void MultiFingerTouch::FollowTwo(const Touch& first, const Touch& second) {
    const auto either = [&](TouchPhase phase) { return first.phase == phase || second.phase == phase; };
    const float distance = glm::distance(first.position, second.position);
    // Sets the starting distance, so that landing fingers do not count as a pinch.
    if (either(TouchPhase::Began))
        mLastDis = distance;
    if (either(TouchPhase::Moved) && distance != mLastDis) {
        // The step ignores how far the fingers went: from 100 to 130 sends 0.5, then to 120 sends
        // -0.5.
        OnScaleAction(distance > mLastDis ? ScaleStep : -ScaleStep);
        mLastDis = distance;
    }
    if (either(TouchPhase::Ended))
        OnScaleAction(0);
}

} // namespace soma
