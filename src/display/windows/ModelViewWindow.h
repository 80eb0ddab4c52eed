#pragma once

#include "media/captures/GalleryWindowBase.h"
#include "media/captures/ImageManagerController.h"

namespace soma {

/// A capture folder whose pictures each stand for a view of the shown model.
class ModelViewManager : public ImageManagerController {
public:
    using ImageManagerController::ImageManagerController;

    /// With the view as it is now.
    bool SaveImage(const std::string& fileName, const Texture& texture, const Action<>& completed = {}) override;

private:
    /// Brings the view back.
    void ClickThumb(const std::string& id) override;
};

/// The saved views.
class ModelViewWindow : public GalleryWindowBase {
public:
    ModelViewWindow() { imageMgrController = SimpleContext::Get<ModelViewManager>(); }

    void InitView() override;

private:
    void SetEditorUI(bool editing) override;
    void CreatePanels(SceneObject& cell) override { imageMgrController->CreatePanelList<ModelViewData>(cell); }
    void AskToSave(const std::shared_ptr<Sprite>& capture);
};

struct ViewCameraInfo {
    static constexpr Vec3 Position{0.3f, 0.6f, 0.227f};
    static constexpr float Distance = 12, X = 3.5f, Y = -15;
};

struct CameraViewInfo {
    float PosX = 0, PosY = 0, PosZ = 0, Distance = 0, AngleX = 0, AngleY = 0;
};

} // namespace soma
