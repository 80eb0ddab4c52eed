/*
 * Connects the touch service to the controller on the same object. Created publishes that
 * controller, FirstFrame installs the three gesture handlers, and each handler asks IsEnable
 * before it passes a step on.
 */
#include "camera/CameraRotateView.h"

#include "framework/services/SimpleContext.h"
#include "ui/UIUtil.h"
#include "ui/input/ITouchEvent.h"

namespace soma {

void CameraRotateView::Created() {
    mController = Owner().Get<ICameraController>();
    SimpleContext::Regist<ICameraController>(mController.Get());
}

void CameraRotateView::FirstFrame() {
    // Not when created: the camera comes before the installer.
    if (auto* touch = SimpleContext::Get<ITouchEvent>(); touch && mController) {
        touch->OnScaleAction = {this, &CameraRotateView::SetDistance};
        touch->OnRotateAction = {this, &CameraRotateView::SetRotation};
        touch->OnMoveAction = {this, &CameraRotateView::SetMoveOffset};
    }
}

bool CameraRotateView::IsEnable() {
    // The ray cast comes last, so it is made only while the controller is neither frozen nor
    // locked.
    if (mController->Forbidden && !mController->LockCamera && !UIUtil::CheckUIRayCast())
        return mController->IsEnable && mController->IsEnableControl;
    mController->SetDealX(0);
    mController->SetDealY(0);
    // Update repeats the last pan every frame, so only an explicit zero ends it.
    mController->SetMoveXYZ({});
    return false;
}

void CameraRotateView::SetDistance(float dis) {
    if (IsEnable())
        mController->SetDealDistance(dis);
}

void CameraRotateView::SetRotation(float axisX, float axisY) {
    // Asked once for both axes, so that a gesture is passed on or refused as a whole.
    const bool enabled = IsEnable();
    mController->SetDealX(enabled ? axisX : 0);
    mController->SetDealY(enabled ? axisY : 0);
}

void CameraRotateView::SetMoveOffset(float axisX, float axisY) {
    // The camera goes the other way, so the model follows the fingers.
    mController->SetMoveXYZ(IsEnable() ? -(axisX * Owner().Right() + axisY * Owner().Up()) : Vec3{});
}

} // namespace soma
