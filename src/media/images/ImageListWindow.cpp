/*
 * Shows a list of pictures, one in the preview and all in a strip, with buttons to step through.
 * UpdateView stores the list, and ShowImages passes it to the strip at once when the window is
 * active, or else from ShowView. A picked picture comes back through SetImageAction, which sets
 * the name and the preview.
 */
#include "media/images/ImageListWindow.h"

#include "engine/assets/Builtin.h"

namespace soma {

ImageListWindow::ImageListWindow() {
    UIDisType = {UIViewType::Popup, UIViewMode::Normal, UIPierceType::None};
}

void ImageListWindow::InitView() {
    CommonUIBase::InitView();
    mPreview = UIObject->GetInChildren<ImagePreviewPanel>(Search::InactiveToo);
    mList.emplace(Builtin::Load<Template>("Toggle_Thumb"), Child<RecyclingList>("ScrollView"));
    mList->Group = UIObject->Get<ToggleGroup>();
    mList->SetImageAction.Add(this, [this](const std::string& path) {
        // CurrentIndex is already the new one, as SetImage updates it before reporting. It fits
        // mImages because the strip got its pictures from there in the same order.
        SetText("Name", mImages[mList->CurrentIndex()].Name);
        mPreview->LoadImage(path);
    });
    OnClick("btn_close", [this] { HideSelf(); });
    OnClick("btn_reset", [this] { mPreview->OnReset(); });
    // Stepping past either end asks for an index without a picture, which SetImage ignores.
    OnClick("btn_pre", [this] { mList->SetImage(mList->CurrentIndex() - 1); });
    OnClick("btn_next", [this] { mList->SetImage(mList->CurrentIndex() + 1); });
}

void ImageListWindow::UpdateView(const Any& uiData) {
    CommonUIBase::UpdateView(uiData);
    if (const auto* images = uiData.Get<std::vector<ImageInfo>>()) {
        // The strip appends, so the old list has to go first.
        Clear();
        mImages = *images;
        if (UIObject->IsActive())
            ShowImages();
    }
}

void ImageListWindow::ShowView(const Action<>& action) {
    mMainCamera = Camera::Main();
    if (mMainCamera)
        mMainCamera->SetEnabled(false);
    CommonUIBase::ShowView(action);
    ShowImages();
}

void ImageListWindow::ShowImages() {
    mList->SetData(mImages);
    mList->SetImage(0);
}

void ImageListWindow::HideView(const Action<>& action) {
    Clear();
    SetText("Name", "");
    RestoreCamera();
    CommonUIBase::HideView(action);
}

void ImageListWindow::Dispose() {
    Clear();
    RestoreCamera();
    CommonUIBase::Dispose();
}

void ImageListWindow::Clear() {
    mImages.clear();
    // The strip and the preview are there only once InitView has run.
    if (mList)
        mList->Clear();
    if (mPreview)
        mPreview->Clear();
}

void ImageListWindow::RestoreCamera() {
    // The exchange leaves a second call nothing to do, as when Dispose follows HideView.
    if (Camera* camera = std::exchange(mMainCamera, nullptr))
        camera->SetEnabled(true);
}

} // namespace soma
