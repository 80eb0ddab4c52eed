/*
 * Moves the camera when tracking begins or ends: for a tracked picture its parent returns to the
 * default position and rotation, and on a loss the orbit controller gets the current camera data,
 * if there is any.
 */
#include "ar/modes/VRMgr.h"

#include "anatomy/AnatomyViewModel.h"
#include "ar/ARViewModel.h"
#include "camera/ICameraController.h"
#include "framework/binding/ViewModelBinder.h"
#include "framework/services/SimpleContext.h"

namespace soma {

VRMgr::VRMgr() {
    ViewModelBinder::Add<ARViewModel>().ARTrackered.AddListener(this, &VRMgr::TrackingChanged);
}

void VRMgr::VRStart() {
    Log::Info("VR 开始");
}

void VRMgr::VRStop() {
    Log::Info("VR 结束");
    // Leaving VR takes the same path as a loss, so AR begins from the current camera data.
    TrackingChanged(false);
}

void VRMgr::TrackingChanged(bool tracked) {
    Log::Info("=================AR 识别情况：{}", ToText(tracked));
    auto* orbit = SimpleContext::Get<ICameraController>();
    if (!orbit)
        return;
    orbit->Forbidden = !tracked;
    if (tracked) {
        if (SceneObject* pivot = Camera::Main()->Owner().Parent())
            pivot->SetLocalPose({.scale = pivot->LocalScale()});
    } else if (const auto& pose = ViewModelBinder::Add<anatomy::AnatomyViewModel>().CurrentCameraBasicData.Value()) {
        orbit->SetCameraData(*pose);
    }
}

} // namespace soma
