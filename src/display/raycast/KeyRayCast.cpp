/*
 * Splits the left mouse button between two kinds of click. Without Ctrl, presses and releases go
 * on to `RayCast`; with Ctrl held they are kept from it, and the frame update measures the click
 * itself and reports the place it hit.
 */
#include "display/raycast/KeyRayCast.h"

#include "engine/input/Input.h"
#include "ui/UIUtil.h"

namespace soma {

namespace {

/// In pixels.
constexpr float KeyClickReach = 0.5f;

bool IsCtrlHeld() {
    return Input::IsHeld(Key::LeftControl) || Input::IsHeld(Key::RightControl);
}

} // namespace

void KeyRayCast::TouchPress(Vec2 position) {
    if (!IsCtrlHeld())
        RayCast::TouchPress(position);
}

void KeyRayCast::TouchRelease(Vec2 position) {
    if (!IsCtrlHeld())
        RayCast::TouchRelease(position);
}

void KeyRayCast::OnUpdate() {
    if (!IsCtrlHeld())
        return;
    if (Input::WasPressed(MouseButton::Left))
        mMouseDownPosition = Input::MousePosition();
    if (Input::WasReleased(MouseButton::Left) &&
        glm::distance(Input::MousePosition(), mMouseDownPosition) < KeyClickReach)
        ReportKeyClick();
}

void KeyRayCast::ReportKeyClick() const {
    // The camera check has to come first, because `CastAt` dereferences the camera.
    if (!CurrentCamera() || UIUtil::CheckUIRayCast())
        return;
    const RayHit hit = CastAt(Input::MousePosition());
    // Listeners get a pointer to this local, so it is good only during the call; whoever needs the
    // place later has to copy it.
    const RayHitClass place{hit.object, hit.normal, hit.point};
    KeyClickEvent(hit.object ? &place : nullptr);
}

} // namespace soma
