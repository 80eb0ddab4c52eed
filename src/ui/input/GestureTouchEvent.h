#pragma once

#include "engine/input/Pointers.h"
#include "engine/input/ScreenTransformGesture.h"
#include "ui/input/TouchEventBase.h"

namespace soma {

/// The source that every build uses: fingers and the mouse alike, through the engine's gestures.
class GestureTouchEvent final : public TouchEventBase {
public:
    GestureTouchEvent() { OnInit(); }
    ~GestureTouchEvent() override { OnClear(); }

    void OnInit() override;
    void OnClear() override;

private:
    ScreenTransformGesture& AddGesture(int minPointers, int maxPointers);

    void Pressed(const std::vector<Pointer>& pointers);
    void Updated(const std::vector<Pointer>& pointers);
    void Released(const std::vector<Pointer>& pointers);
    void Removed(const std::vector<Pointer>& pointers);

    void Rotate(Vec2 pixels);
    void MoveAndScale();
    void EndMove();

    Handle<SceneObject> mFingerToucher;
    Handle<ScreenTransformGesture> mTwoFingerMoveGesture;
    Handle<ScreenTransformGesture> mManipulationGesture;
    /// The ratio of the last update of the two-pointer gesture under way; 1 before its first.
    float mDeltaScale = 1;
};

} // namespace soma
