/*
 * Turns button clicks into camera messages chosen by the names of the buttons' objects, and
 * rewrites the pose text every frame.
 */
#include "shell/dev/CameraPanel.h"

#include "camera/CameraManage.h"
#include "engine/canvas/controls/Button.h"

namespace soma {

void CameraPanel::Describe(Fields& fields) {
    fields.Add("pose", mPose);
    fields.Add("ball", mBall);
}

void CameraPanel::Created() {
    // The name is copied when the handler is made, so renaming a button later does not change what
    // it runs.
    for (Button* button : Owner().GetAllInChildren<Button>())
        button->OnClick.Add(this, [this, name = button->Owner().Name()] { Run(name); });
}

void CameraPanel::LateUpdate() {
    // Either the pose or the text may be absent, and then nothing is written.
    if (const auto pose = CameraManage::Instance().GetCameraData(); pose && mPose)
        mPose->text = fmt::format("偏航 {:.1f}°　俯仰 {:.1f}°\n距离 {:.3f}\n中心 {}", pose->InitAngle.x,
                                  pose->InitAngle.y, pose->InitDis, pose->Position);
}

void CameraPanel::Run(const std::string& button) {
    if (button == "Focus")
        ManagerCenter::Dispatch(AreaCode::CAMERA, CameraEventCode::CAM_MOVT_TO_TARGET, mBall);
    else
        ManagerCenter::Dispatch(AreaCode::CAMERA, CameraEventCode::CAM_EXCUTE, button);
}

} // namespace soma
