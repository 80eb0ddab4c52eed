#pragma once

#include "media/captures/ImagePreviewPanel.h"
#include "ui/views/CommonUIBase.h"

namespace soma {

/// Shows one picture over the whole screen. Its data is a path, or an `ImageInfo` for a picture with a caption.
class ImagePreviewPage : public CommonUIBase {
public:
    ImagePreviewPage();

    void InitView() override;
    void UpdateView(const Any& uiData) override;
    void ShowView(const Action<>& action) override;
    void HideView(const Action<>& action) override;
    void Dispose() override;

private:
    void LoadIfShown();

    Handle<ImagePreviewPanel> mPanel;
    std::string mPath;
};

} // namespace soma
