/*
 * Joins the shared gallery window to the screenshot controller, which the constructor looks up and
 * `CreatePanels` then uses to build cells from a plain `ThumbInfoData` index.
 */
#pragma once

#include "media/captures/GalleryWindowBase.h"

namespace soma {

/// The gallery of screenshots.
class ImageManagerWindow : public GalleryWindowBase {
public:
    ImageManagerWindow() {
        UIDisType = {UIViewType::Popup, UIViewMode::Normal, UIPierceType::WithBg};
        imageMgrController = SimpleContext::Get<ImageManagerController>();
    }

protected:
    void CreatePanels(SceneObject& cell) override { imageMgrController->CreatePanelList<ThumbInfoData>(cell); }
};

} // namespace soma
