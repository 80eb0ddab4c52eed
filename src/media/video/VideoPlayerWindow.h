#pragma once

#include "engine/canvas/controls/Slider.h"
#include "media/video/IVideoController.h"
#include "ui/views/CommonUIBase.h"

namespace soma {

/// Plays the video whose path is its data, or says that it cannot.
class VideoPlayerWindow : public CommonUIBase {
public:
    VideoPlayerWindow();

    /// "01:05"
    static std::string GetVideoTimeText(float milliseconds);
    void FullScreen(bool isFullScreen);

    void InitView() override;
    void UpdateView(const Any& uiData) override;
    void ShowView(const Action<>& action) override;
    void Update() override;
    void HideView(const Action<>& action) override;
    void Dispose() override;

private:
    void Open();
    void Pause();
    void Resume();
    void Stopped();
    /// The play button takes the place of the slider.
    void ShowPaused(bool isPaused);
    /// The warning takes the place of the picture, and only closing and full screen are left.
    void ShowFailure(bool hasFailed);
    void ShowTime(std::int64_t time);
    void ShowPosition(float position);

    Handle<IVideoController> mVideo = SimpleContext::Get<IVideoController>();
    Handle<Slider> mSlider;
    std::string mVideoPath;
    bool mIsFullScreen = false;
    /// As the template has them.
    Vec2 mOffsetMin, mOffsetMax;
};

} // namespace soma
