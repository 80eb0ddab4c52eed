/*
 * Connects the buttons, the slider and the texts of the player window to a video controller.
 * Clicks go to the controller, and its events come back to move the slider, write the time and
 * switch the controls. A path arrives in UpdateView and is opened there if the window is already
 * active, otherwise in ShowView. The window also works without a controller, and then shows the
 * failure text for any path.
 */
#include "media/video/VideoPlayerWindow.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/core/Log.h"

namespace soma {

VideoPlayerWindow::VideoPlayerWindow() {
    UIDisType = {UIViewType::Popup, UIViewMode::Normal, UIPierceType::WithBg};
}

std::string VideoPlayerWindow::GetVideoTimeText(float milliseconds) {
    // Whole seconds, cut off. Minutes run on past the hour: 125000 gives 02:05 and 3725000 gives
    // 62:05.
    const auto seconds = static_cast<std::int64_t>(milliseconds / 1000.0);
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void VideoPlayerWindow::InitView() {
    CommonUIBase::InitView();
    // Kept as the layout to return to from full screen, so they must be read before FullScreen
    // first changes them.
    mOffsetMin = RectTransform::Of(*UIObject).OffsetMin();
    mOffsetMax = RectTransform::Of(*UIObject).OffsetMax();
    // Fetched even without a controller, because ShowPaused and ShowFailure use it in that case
    // too.
    mSlider = Child<Slider>("Slider");
    OnClick("Button_关闭", [this] { HideSelf(); });
    OnClick("Button_全屏切换", [this] { FullScreen(!mIsFullScreen); });
    if (!mVideo)
        return;

    // It shows and does what the middle one does, also at the end.
    OnClick("Button_暂停", [this] { mVideo->IsPause() ? Resume() : Pause(); });
    OnClick("Button_播放", &VideoPlayerWindow::Resume);
    RegistButtonClickEvent(&mVideo->GetVideoPanel(Child("Picture")), &VideoPlayerWindow::Pause);
    mSlider->OnValueChanged.Add(this, [this](float position) { mVideo->OnSeek(position); });
    mVideo->OnMediaTimeChanged.Add(this, &VideoPlayerWindow::ShowTime);
    mVideo->OnMediaPositionChanged.Add(this, &VideoPlayerWindow::ShowPosition);
    mVideo->OnMediaStoped.Add(this, &VideoPlayerWindow::Stopped);
}

void VideoPlayerWindow::UpdateView(const Any& uiData) {
    CommonUIBase::UpdateView(uiData);
    // Closes the video before, ahead of taking the new path.
    if (mVideo)
        mVideo->OnInit();
    mVideoPath = UIData.ToString();
    Log::Info("视频地址：{}", mVideoPath);
    if (UIObject->IsActive())
        Open();
}

void VideoPlayerWindow::ShowView(const Action<>& action) {
    FullScreen(false);
    Open();
    CommonUIBase::ShowView(action);
}

void VideoPlayerWindow::Open() {
    // Has to come before opening: a failure to open shows the warning from within OnOpenAndPlay,
    // by way of Stopped. That is also why a false result needs no branch below.
    ShowFailure(false);
    if (mVideoPath.empty()) {
        Log::Warning("视频地址为空！");
    } else if (!mVideo) {
        Log::Error("cannot play {}: this build has no video player", mVideoPath);
        ShowFailure(true);
    } else if (mVideo->OnOpenAndPlay(mVideoPath)) {
        ShowPaused(false);
    }
}

void VideoPlayerWindow::Stopped() {
    // A stopped or finished video can be played again and counts as paused. After a failure it is
    // neither paused nor playing.
    if (mVideo->IsPause())
        ShowPaused(true);
    else if (!mVideo->IsPlaying())
        ShowFailure(true);
}

void VideoPlayerWindow::Update() {
    if (mVideo)
        mVideo->OnUpdate();
}

void VideoPlayerWindow::HideView(const Action<>& action) {
    if (mVideo)
        mVideo->OnClose();
    ShowPaused(false);
    CommonUIBase::HideView(action);
}

void VideoPlayerWindow::Dispose() {
    if (mVideo) {
        // The listeners go first, since closing can still publish a time to a window that is being
        // disposed of.
        mVideo->OnMediaTimeChanged.RemoveAll(this);
        mVideo->OnMediaPositionChanged.RemoveAll(this);
        mVideo->OnMediaStoped.RemoveAll(this);
        mVideo->OnClose();
    }
    CommonUIBase::Dispose();
}

void VideoPlayerWindow::FullScreen(bool isFullScreen) {
    mIsFullScreen = isFullScreen;
    RectTransform::Of(*UIObject).SetOffsets(isFullScreen ? Vec2() : mOffsetMin, isFullScreen ? Vec2() : mOffsetMax);
    Child<Image>("Button_全屏切换/Image").icon = isFullScreen ? "fullscreen_exit" : "fullscreen";
}

void VideoPlayerWindow::Pause() {
    // A click on the picture of a video that has ended or failed must not change the controls.
    if (!mVideo->IsPlaying())
        return;
    mVideo->OnPause();
    ShowPaused(true);
}

void VideoPlayerWindow::Resume() {
    // The controls switch only if the player really runs again.
    if (mVideo->IsPause() && mVideo->OnPlay())
        ShowPaused(false);
}

// Hides by a scale of 0, which leaves the objects active. It also enables the pause button again,
// which ShowFailure turns off.
void VideoPlayerWindow::ShowPaused(bool isPaused) {
    Child("Button_播放").SetLocalScale(isPaused ? 1 : 0);
    Child<Button>("Button_暂停").SetInteractable(true);
    Child<Image>("Button_暂停/Image").icon = isPaused ? "play_arrow" : "pause";
    mSlider->SetInteractable(!isPaused);
    mSlider->Owner().SetLocalScale(isPaused ? 0 : 1);
}

// Passing false hides just the text; the other controls come back with the next ShowPaused.
void VideoPlayerWindow::ShowFailure(bool hasFailed) {
    Child("WarningText").SetActive(hasFailed);
    if (!hasFailed)
        return;
    Child("Button_播放").SetLocalScale(0);
    Child<Button>("Button_暂停").SetInteractable(false);
    mSlider->SetInteractable(false);
    mSlider->Owner().SetLocalScale(0);
}

void VideoPlayerWindow::ShowTime(std::int64_t time) {
    SetText("TimeText", GetVideoTimeText(static_cast<float>(time)) + "/" + GetVideoTimeText(mVideo->GetMediaLength()));
}

void VideoPlayerWindow::ShowPosition(float position) {
    // The silent setter keeps playback from triggering a seek through OnValueChanged, and a held
    // slider is not pulled out of the user's hand.
    if (!mSlider->IsHeld())
        mSlider->SetValueSilently(position);
}

} // namespace soma
