/*
 * Turns the engine's gestures and raw pointer events into the callbacks and readable state of the
 * touch interface. One object kept across scenes carries two recognisers: a single pointer
 * rotates, two to ten pan and pinch. The raw events run beside them and keep the flags and the
 * position. Each subscription is made under `this`, which is how `OnClear` finds and removes them.
 */
#include "ui/input/GestureTouchEvent.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace soma {
namespace {

// A drag of 40 pixels is sent as 2.
constexpr float RotatePerPixel = 0.05f;
// A ratio of 1.1 is sent as about 0.15, and 0.9 as about -0.15.
constexpr float ScaleGain = 1.5f;
/// A pinch whose ratio changes by more than a hundredth between two updates does not pan. The rest is for rounding.
constexpr float SteadyPinch = 0.01f + 1e-6f;

} // namespace

void GestureTouchEvent::OnInit() {
    // Lets a repeated call start afresh: without it the pointer handlers would be registered
    // twice.
    OnClear();
    mFingerToucher = SceneObject::Create("Finger Toucher");
    mFingerToucher->KeepAcrossScenes();

    mTwoFingerMoveGesture = AddGesture(2, 10);
    mTwoFingerMoveGesture->Transformed.Add(this, &GestureTouchEvent::MoveAndScale);
    mTwoFingerMoveGesture->TransformCompleted.Add(this, &GestureTouchEvent::EndMove);
    mManipulationGesture = AddGesture(1, 1);
    mManipulationGesture->Transformed.Add(this, [this] { Rotate(mManipulationGesture->DeltaPosition()); });
    mManipulationGesture->TransformCompleted.Add(this, [this] { Rotate({}); });

    Pointers::OnPressed().Add(this, &GestureTouchEvent::Pressed);
    Pointers::OnUpdated().Add(this, &GestureTouchEvent::Updated);
    Pointers::OnReleased().Add(this, &GestureTouchEvent::Released);
    Pointers::OnRemoved().Add(this, &GestureTouchEvent::Removed);
    Pointers::OnCancelled().Add(this, [] { Log::Info("取消"); });
}

void GestureTouchEvent::OnClear() {
    // The handles are still empty when the constructor gets here through `OnInit`, hence the
    // checks.
    for (ScreenTransformGesture* gesture : {mTwoFingerMoveGesture.Get(), mManipulationGesture.Get()}) {
        if (gesture) {
            gesture->Transformed.RemoveAll(this);
            gesture->TransformCompleted.RemoveAll(this);
        }
    }
    if (mFingerToucher)
        mFingerToucher->DestroyNow();
    for (Pointers::Event* event : {&Pointers::OnPressed(), &Pointers::OnUpdated(), &Pointers::OnReleased(),
                                   &Pointers::OnRemoved(), &Pointers::OnCancelled()})
        event->RemoveAll(this);
}

ScreenTransformGesture& GestureTouchEvent::AddGesture(int minPointers, int maxPointers) {
    auto& gesture = mFingerToucher->Add<ScreenTransformGesture>();
    gesture.MinPointers = minPointers;
    gesture.MaxPointers = maxPointers;
    gesture.SkipsUI = true;
    return gesture;
}

// This and the next three handlers follow the first pointer of the batch, which must not be empty.
void GestureTouchEvent::Pressed(const std::vector<Pointer>& pointers) {
    mTouchDown = true;
    mTouchPosition = pointers.front().position;
    TouchPressAction(mTouchPosition);
}

void GestureTouchEvent::Updated(const std::vector<Pointer>& pointers) {
    // The release flag also ends here, if `Removed` has not ended it before.
    mTouchDown = mTouchUp = false;
    mTouchUpdate = true;
    mTouchPosition = pointers.front().position;
    TouchUpdateAction(mTouchPosition);
}

void GestureTouchEvent::Released(const std::vector<Pointer>& pointers) {
    mTouchUp = true;
    mTouchPosition = pointers.front().position;
    TouchReleaseAction(mTouchPosition);
}

void GestureTouchEvent::Removed(const std::vector<Pointer>& pointers) {
    mTouchUp = false;
    mTouchPosition = pointers.front().position;
}

void GestureTouchEvent::Rotate(Vec2 pixels) {
    mTouchDeltaPosition = pixels;
    OnRotateAction(pixels.x * RotatePerPixel, pixels.y * RotatePerPixel);
}

void GestureTouchEvent::MoveAndScale() {
    const Vec2 pixels = mTwoFingerMoveGesture->DeltaPosition();
    const float ratio = mTwoFingerMoveGesture->DeltaScale();
    mTouchDeltaPosition = pixels;

    // The camera takes a move for a speed, so it must hear of a halt also right after a pinch.
    const bool halted = pixels == Vec2{} && ratio == 1;
    // After a ratio of 1, one of 1.005 pans and one of 1.02 does not; a next one of 1.025 pans
    // again, being measured against 1.02.
    if (halted || std::abs(mDeltaScale - ratio) <= SteadyPinch)
        OnMoveAction(pixels.x * MovePerPixel, pixels.y * MovePerPixel);
    // Without a scale listener the ratio is not stored, and later updates are measured against the
    // old one.
    if (OnScaleAction) {
        OnScaleAction((ratio - 1) * ScaleGain);
        mDeltaScale = ratio;
    }
}

void GestureTouchEvent::EndMove() {
    // A wheel notch is a whole pinch: the next gesture is not measured against it.
    mDeltaScale = 1;
    mTouchDeltaPosition = {};
    OnMoveAction(0, 0);
}

} // namespace soma
