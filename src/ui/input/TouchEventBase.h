/*
 * Stores what the touch interface's getters return, while derived sources write the protected
 * fields as input comes in.
 */
#pragma once

#include "ui/input/ITouchEvent.h"

namespace soma {

/// The state that every source of pointer input keeps.
class TouchEventBase : public Object, public ITouchEvent {
public:
    // Empty hooks let a polling source skip the set-up and an event-driven one skip the frame
    // update.
    void OnInit() override {}
    void OnClear() override {}
    void OnUpdate() override {}

    bool TouchDown() const override { return mTouchDown; }
    bool TouchUp() const override { return mTouchUp; }
    bool TouchUpdate() const override { return mTouchUpdate; }
    Vec2 TouchDeltaPosition() const override { return mTouchDeltaPosition; }
    Vec2 TouchPosition() const override { return mTouchPosition; }
    // Holds until the source writes its next position.
    void SetTouchPosition(Vec2 position) { mTouchPosition = position; }

protected:
    Vec2 mTouchDeltaPosition;
    Vec2 mTouchPosition;
    bool mTouchDown = false;
    bool mTouchUp = false;
    bool mTouchUpdate = false;
};

} // namespace soma
