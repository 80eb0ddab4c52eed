/*
 * Stores the current view of the model beside each new screenshot and restores it when the
 * thumbnail is clicked. Screenshots and views are separate lists joined by row number, so
 * SaveImage and ClickThumb both depend on the rows staying aligned.
 */
#include "display/windows/ModelViewWindow.h"

#include "display/viewer/ShowObjectManager.h"
#include "media/captures/ImageManager.h"
#include "ui/UIEventCode.h"

namespace soma {

bool ModelViewManager::SaveImage(const std::string& fileName, const Texture& texture, const Action<>& completed) {
    // Needs the new screenshot to be listed already: with three screenshots and one stored view,
    // the list grows to three and the view goes into the third row.
    const auto addView = [](ModelViewData& index) {
        // The lists pair by position, so rows that lack a view get an empty one.
        index.ViewDataList.resize(index.ScreenShotInfoList.size());
        index.ViewDataList.back() = ShowObjectManager::Instance().GetCurrentViewData();
    };
    if (!ImageManagerController::SaveImage<ModelViewData>(fileName, texture, completed, addView))
        return false;
    CreatePanel(noteData->ScreenShotInfoList.back());
    return true;
}

void ModelViewManager::ClickThumb(const std::string& id) {
    const auto* index = dynamic_cast<const ModelViewData*>(noteData.get());
    const int row = index ? index->GetIndex(id) : -1;
    // A row beyond the view list or one holding an empty view leaves the model as it is.
    if (row >= 0 && row < std::ssize(index->ViewDataList) && index->ViewDataList[row] != ViewData())
        ShowObjectManager::Instance().SetViewState(index->ViewDataList[row]);
}

void ModelViewWindow::InitView() {
    GalleryWindowBase::InitView();
    ShowObjectManager::Instance().UnloadAction.Add(this, [this] { HideSelf(); });
    OnClick("Button_添加",
            [this] { ImageManager::Instance().Capture(nullptr, false, {this, &ModelViewWindow::AskToSave}); });
}

void ModelViewWindow::AskToSave(const std::shared_ptr<Sprite>& capture) {
    ShowWindow("SaveImageWinow", MessageData<Any, Any>{capture, imageMgrController});
}

void ModelViewWindow::SetEditorUI(bool editing) {
    GalleryWindowBase::SetEditorUI(editing);
    Child("Button_添加").SetActive(!editing);
}

} // namespace soma
