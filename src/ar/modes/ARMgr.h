#pragma once

#include "ar/ARViewModel.h"
#include "ar/modes/RunModes.h"
#include "ar/tracking/ARCameraSession.h"

namespace soma {

/// The AR side of the run-mode switch: the device's camera, the tracker, and a target for each card of the book.
class ARMgr : public IARSetup {
public:
    void ARinit() override;
    void InitImageTargets(const std::string& modelPath, ARCardInfo& aRCardInfo) override;
    void ARStart() override;
    void SetARCameraBackGround(bool open) override;
    void SetARTracker(bool tracker) override;
    void SetARCamera(int index) override;
    void ARStop() override;
    void Quit() override;

private:
    void MakeSetup();
    void MakeTargets();
    void DestroyTargets();

    Handle<ARViewModel> mViewModel;
    Handle<Camera> mCamera;
    /// On the camera while AR runs.
    Handle<CameraImageRenderer> mRenderer;
    Handle<ARCameraSession> mSession;
    Handle<ARTargetTracker> mTracker;
    std::vector<Handle<SceneObject>> mTargets;
    /// The book that the targets were made for.
    std::optional<std::string> mCommonPath;
};

} // namespace soma
