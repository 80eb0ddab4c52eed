#pragma once

#include <memory>

#include "engine/animation/Tween.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/render/Texture.h"
#include "ui/views/CommonUIBase.h"

namespace soma {

/// Shows a capture, its data as a `shared_ptr<Sprite>`, and offers to save it to the user's gallery with the logo on
/// it.
class ImageShowWinow : public CommonUIBase {
public:
    ImageShowWinow();

    /// True as a save begins; false when the window is closed without one.
    static inline Action<bool> CallBackImageSaveAction;

    /// Captures the screen, shows it here, and then runs `shown`.
    static void ShowScreenShot(Action<> shown = {});

    void InitView() override;
    void UpdateView(const Any& uiData) override;
    void HideView(const Action<>& action) override;
    void Update() override;

private:
    void Flash();
    void ResetEffect();
    void Release();
    void Close();
    void SaveToGallery();

    Handle<Image> mFlash;
    Handle<Image> mPicture;
    Handle<SceneObject> mClose, mSave;
    Tween mEffect;
};

} // namespace soma
