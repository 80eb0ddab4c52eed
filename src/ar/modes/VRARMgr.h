#pragma once

#include "ar/modes/ARMgr.h"
#include "ar/modes/VRMgr.h"

namespace soma {

/// The run-mode switch. It also stands the current model on the tracked picture, and hides it for a moment after each
/// finding and loss. While a picture is tracked whose own model is not there, no model shows.
class VRARMgr : public Object, public IVRARSetup {
public:
    /// The main camera must exist.
    VRARMgr();

    void SetVRAR(RUNMODEL run) override;
    RUNMODEL GetState() const override { return mMode; }
    void Quit() override;

private:
    void TrackingChanged();
    void DelayEnded();
    void ModelLoaded();
    void SetScale(float scale);
    void SetPosition(Vec3 position);
    void SetRotation(Vec3 euler);

    /// Makes the current model the one on the picture.
    void PutOnPicture();
    void PutBack();
    /// A model that is being loaded, or is frozen for that, is the model manager's to show.
    void ShowOrHideUnlessLoading();
    void ShowOrHide();

    ARMgr mARSetup;
    VRMgr mVRSetup;
    RUNMODEL mMode = RUNMODEL::VR;
    Handle<ARViewModel> mViewModel;

    bool mIsDelayed = false;
    /// Known once the tracked picture's model has loaded.
    std::optional<float> mScale;
    /// The body that stands on the picture, and the scale that it had before.
    Handle<SceneObject> mBody;
    Vec3 mOwnScale;
};

} // namespace soma
