/*
 * Takes a picture's path from the page's data and has the panel load it. `UpdateView` and
 * `ShowView` both end in `LoadIfShown`, so the load starts whichever of them finds the panel
 * running. Hiding and disposing clear the panel again.
 */
#include "media/captures/ImagePreviewPage.h"

#include "media/captures/ImageInfo.h"

namespace soma {

ImagePreviewPage::ImagePreviewPage() {
    UIDisType = {UIViewType::Popup, UIViewMode::Normal, UIPierceType::None};
}

void ImagePreviewPage::InitView() {
    CommonUIBase::InitView();
    mPanel = UIObject->GetInChildren<ImagePreviewPanel>(Search::InactiveToo);
    OnClick("Button_Close", [this] { HideSelf(); });
}

void ImagePreviewPage::UpdateView(const Any& uiData) {
    CommonUIBase::UpdateView(uiData);
    const ImageInfo* info = UIData.Get<ImageInfo>();
    mPath = info ? info->Path : UIData.ToString();
    SetText("Name", info ? info->Name : "");
    LoadIfShown();
}

void ImagePreviewPage::ShowView(const Action<>& action) {
    CommonUIBase::ShowView(action);
    LoadIfShown();
}

void ImagePreviewPage::LoadIfShown() {
    // While the panel is not running, `mPath` just waits for the next call. If both calls find it
    // running, the second starts the load afresh.
    if (mPanel && mPanel->IsRunning())
        mPanel->LoadImage(mPath);
}

void ImagePreviewPage::HideView(const Action<>& action) {
    mPanel->Clear();
    CommonUIBase::HideView(action);
}

void ImagePreviewPage::Dispose() {
    if (mPanel)
        mPanel->Clear();
    CommonUIBase::Dispose();
}

} // namespace soma
