#pragma once

#include <optional>

#include "engine/render/Camera.h"
#include "media/captures/ImagePreviewPanel.h"
#include "media/images/ImageListView.h"
#include "ui/views/CommonUIBase.h"

namespace soma {

/// Shows one picture of its data, a `std::vector<ImageInfo>`, above a strip of them all. Hiding forgets the list. It
/// covers the scene, so the main camera is off meanwhile.
class ImageListWindow : public CommonUIBase {
public:
    ImageListWindow();

    void InitView() override;
    void UpdateView(const Any& uiData) override;
    void ShowView(const Action<>& action) override;
    void HideView(const Action<>& action) override;
    void Dispose() override;

private:
    void ShowImages();
    void Clear();
    void RestoreCamera();

    std::vector<ImageInfo> mImages;
    std::optional<ImageListView> mList;
    Handle<ImagePreviewPanel> mPreview;
    /// While it is shown.
    Handle<Camera> mMainCamera;
};

} // namespace soma
