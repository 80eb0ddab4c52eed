#pragma once

#include "engine/canvas/graphics/RawImage.h"
#include "engine/media/VideoPlayer.h"
#include "media/video/IVideoController.h"

namespace soma {

/// Stands on the engine's `VideoPlayer`.
class VideoController : public Object, public IVideoController {
public:
    VideoController() { SetMediaPlayer(std::make_shared<VideoPlayer>()); }

    float GetMediaLength() const override;
    Any MediaPlayer() const override { return mPlayer; }
    void SetMediaPlayer(const Any& player) override;
    bool IsPlaying() const override;
    bool IsPause() const override;
    bool Mute() const override { return mMute; }
    void SetMute(bool mute) override { mMute = mute; }
    float Volume() const override { return mVolume; }
    void SetVolume(float volume) override { mVolume = Clamp01(volume); }
    void SetRate(float rate) override { mPlayer->rate = rate; }

    SceneObject& GetVideoPanel(SceneObject& parent) override;

    void OnInit() override { OnClose(); }
    bool OnOpenAndPlay(const std::string& path) override;
    bool OnPlay() override;
    void OnPause() override { mPlayer->Pause(); }
    void OnStop() override;
    void OnSeek(float position) override { mPlayer->Seek(position * mPlayer->Duration()); }
    void OnUpdate() override;
    void OnClose() override;
    void OnRelease() override;

private:
    /// The player has closed by then.
    void ReportFailure(const std::string& reason);
    /// Brings the panel and the listeners in line with the player.
    void Publish();

    std::shared_ptr<VideoPlayer> mPlayer;
    Handle<RawImage> mPanel;
    float mVolume = 1;
    bool mMute = false;
    /// The time and the length that were last published.
    std::pair<double, double> mPublished;
};

} // namespace soma
