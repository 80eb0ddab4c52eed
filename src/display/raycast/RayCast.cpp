/*
 * Turns touch positions into object events by casting a ray from the current camera. A press
 * remembers its position and object; the release casts anew, reports its end, and reports a click
 * too if the pointer hardly moved. The object of a click is therefore the one under the release,
 * not the one under the press.
 */
#include "display/raycast/RayCast.h"

#include "camera/CameraManage.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "framework/services/SimpleContext.h"
#include "ui/UIUtil.h"
#include "ui/input/ITouchEvent.h"

namespace soma {

namespace {

/// In pixels. Whatever moves further is a drag.
constexpr float ClickReach = 0.1f;

} // namespace

RayCast::RayCast() {
    auto* touch = SimpleContext::Get<ITouchEvent>();
    // Without the service nothing is subscribed and the flag stays false, so direct calls to the
    // two handlers raise no events either.
    if (!touch)
        return;
    mHasTouchService = true;
    touch->TouchPressAction.Add(this, &RayCast::TouchPress);
    touch->TouchReleaseAction.Add(this, &RayCast::TouchRelease);
}

void RayCast::TouchPress(Vec2 position) {
    if (!mHasTouchService || !CurrentCamera() || UIUtil::GetCurrentSelectUI())
        return;
    mIsPressed = true;
    mDownPosition = position;
    mDownObject = CastAt(position).object;
    if (mDownObject && !UIUtil::CheckUIRayCast())
        ClickDownEvent(mDownObject);
}

void RayCast::TouchRelease(Vec2 position) {
    // Cleared before any return, so a press whose release finds no camera is not carried over to a
    // later release.
    const bool wasPressed = std::exchange(mIsPressed, false);
    if (!mHasTouchService || !CurrentCamera())
        return;
    if (UIUtil::GetCurrentSelectUI() || UIUtil::CheckUIRayCast()) {
        // Whoever heard of the press may be waiting for its end.
        if (wasPressed)
            ClickUpEvent(nullptr);
        return;
    }
    // A handler of the release may move or destroy what was hit.
    const Handle<SceneObject> object = CastAt(position).object;
    ClickUpEvent(object);
    // A move from (100, 100) to (101, 100) is a distance of 1, above 0.1, so it ends here as a
    // drag.
    if (glm::distance(position, mDownPosition) > ClickReach)
        return;
    if (!object)
        Log::Info("鼠标抬起：{},", mDownObject ? mDownObject->Name() : "");
    ClickEvent(object);
}

Camera* RayCast::CurrentCamera() {
    return CameraManage::Instance().CurrentCamera();
}

RayHit RayCast::CastAt(Vec2 screenPoint) {
    return Physics::Raycast(CurrentCamera()->ScreenPointToRay(screenPoint)).value_or(RayHit{});
}

} // namespace soma
