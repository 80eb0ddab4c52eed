/*
 * Builds one button per video from the data it is given, and each button opens the player window
 * with its path. Showing the window turns off and locks the main camera; hiding or disposing of it
 * undoes both through Clear. Clear also destroys the buttons, so the list has to be filled by
 * UpdateView again after it was hidden.
 */
#include "media/video/VideoListWindow.h"

#include "camera/CameraCode.h"
#include "engine/canvas/text/Text.h"
#include "framework/util/Util.h"
#include "media/images/Thumbnails.h"
#include "ui/UIEventCode.h"
#include "ui/UIUtil.h"

namespace soma {

VideoListWindow::VideoListWindow() {
    UIDisType = {UIViewType::Popup, UIViewMode::Normal, UIPierceType::None};
}

void VideoListWindow::InitView() {
    CommonUIBase::InitView();
    OnClick("Button_关闭", [this] { HideSelf(); });
}

void VideoListWindow::UpdateView(const Any& uiData) {
    CommonUIBase::UpdateView(uiData);
    // A list that is shown again replaces the one before, which would otherwise stand twice.
    UIUtil::DestroyAll(mCells);
    // Data of another type leaves the list empty.
    if (const auto* videos = uiData.Get<std::vector<VideoInfo>>())
        for (const VideoInfo& video : *videos)
            AddCell(video);
}

void VideoListWindow::AddCell(const VideoInfo& video) {
    SceneObject& cell = UIUtil::CreateButton(Child("ThumbImagePanel"));
    mCells.emplace_back(cell);
    cell.SetActive(true);
    cell.GetInChildren<Text>()->text = video.Name;
    // The path is copied into the handler, which outlives the reference to the video.
    cell.Get<Button>()->OnClick.Add([path = video.Path] { ShowWindow("VideoPlayerWindow", path); });
    LoadThumbnail(*cell.FindDescendant("Button_Preview")->Get<Image>(), video.Thumb);
}

void VideoListWindow::ShowView(const Action<>& action) {
    // Showing the window twice in a row locks the camera once, which matches the single unlock in
    // Clear.
    if (!std::exchange(mHasLocked, true)) {
        mMainCamera = Camera::Main();
        if (mMainCamera)
            mMainCamera->SetEnabled(false);
        ManagerCenter::Dispatch(AreaCode::CAMERA, CameraEventCode::CAM_LOCK);
    }
    CommonUIBase::ShowView(action);
}

void VideoListWindow::HideView(const Action<>& action) {
    Clear();
    CommonUIBase::HideView(action);
}

void VideoListWindow::Dispose() {
    Clear();
    CommonUIBase::Dispose();
}

void VideoListWindow::Clear() {
    // Both HideView and Dispose come here, so the flag keeps the second call from unlocking again.
    if (std::exchange(mHasLocked, false)) {
        if (Camera* camera = std::exchange(mMainCamera, nullptr))
            camera->SetEnabled(true);
        ManagerCenter::Dispatch(AreaCode::CAMERA, CameraEventCode::CAM_UNLOCK);
    }
    UIUtil::DestroyAll(mCells);
    Util::ClearMemory();
}

} // namespace soma
