#pragma once

#include "anatomy/operations/IModelView.h"
#include "anatomy/showers/ModelShowerBase.h"

namespace soma::anatomy {

/// The kind `SCENE`: a whole scene with its own camera pose. It has no `Root` and takes no clicks from the 3D view.
class SceneShower : public ModelShowerBase {
public:
    const std::string& GetSceneName() const { return ModelIdentifier(); }

    Task<Result<>> LoadAsynAllAssets() override;
    void Freeze() override { Leave(); }
    void UnFreeze() override { Enter(); }
    /// The folder's bundle stays loaded.
    void Unload() override { Leave(); }
    void Publish() override;
    void ResetCamera() override { MoveCameraTo(mCameraPose); }
    /// Answers `SelectModelEvent`.
    virtual void ClickObject(SceneObject* object) { PublishClick(object); }

    /// From the camera reference in the scene that is loaded; null without one.
    static std::shared_ptr<CameraBasicData> GetTargetCameraData();

private:
    void Enter();
    void Leave();
    /// To reset and centre, while it is shown.
    void SetListening(bool listening);

    /// Kept, so that coming back takes no frame and finds this scene and not a later one of its name.
    std::shared_ptr<Template> mScene;
    std::shared_ptr<CameraBasicData> mCameraPose;
    std::vector<std::shared_ptr<IModelView>> mViews;
    bool mIsShown = false;
};

/// A plain model that stays in sight when another comes on top.
class SceneModelShower : public ModelShowerBase {
public:
    void Freeze() override {}
    void UnFreeze() override {}
};

} // namespace soma::anatomy
