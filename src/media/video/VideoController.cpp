/*
 * Translates between the engine's player, which counts in seconds, and the interface, which uses
 * milliseconds and positions from 0 to 1. State questions go straight to the player, while its
 * callbacks become the media events. Publish carries the picture and the time to the panel and the
 * listeners, and runs after updates, closing, failures and the making of a panel.
 */
#include "media/video/VideoController.h"

#include "engine/core/Log.h"
#include "resources/files/PathUtil.h"
#include "ui/UIUtil.h"

namespace soma {
namespace {

using State = VideoPlayer::State;

constexpr double Milliseconds = 1000;

} // namespace

float VideoController::GetMediaLength() const {
    return static_cast<float>(mPlayer->Duration() * Milliseconds);
}

void VideoController::SetMediaPlayer(const Any& player) {
    const auto* given = player.As<std::shared_ptr<VideoPlayer>>();
    if (!player || !given || *given == mPlayer)
        return;
    // There is no player yet when the constructor calls this. From then on the other methods rely
    // on having one.
    if (mPlayer)
        mPlayer->Close();
    mPlayer = *given;
    mPlayer->Started = {this, [this] { OnMediaPlaying(); }};
    mPlayer->Ended = {this, [this] { OnMediaStoped(); }};
    mPlayer->Failed = {this, &VideoController::ReportFailure};
}

bool VideoController::IsPlaying() const {
    return mPlayer->GetState() == State::Playing;
}

bool VideoController::IsPause() const {
    // An ended video counts as paused, so that OnPlay can start it again.
    return mPlayer->GetState() == State::Paused || mPlayer->GetState() == State::Ended;
}

SceneObject& VideoController::GetVideoPanel(SceneObject& parent) {
    if (mPanel)
        mPanel->Owner().Destroy();
    SceneObject& panel = SceneObject::Create("VideoPanel");
    UIUtil::AddChildForCanvas(parent, panel);
    mPanel = panel.Add<RawImage>();
    mPanel->keepAspect = true;
    // Gives the new panel its picture at once instead of at the next update.
    Publish();
    return panel;
}

void VideoController::OnClose() {
    mPlayer->Close();
    Publish();
}

bool VideoController::OnOpenAndPlay(const std::string& path) {
    // Stored before opening, because ReportFailure names it in the log.
    VideoPath = path;
    OnMediaOpening();
    const Result<> opened = mPlayer->Open(PathUtil::FromStreamingAssets(path));
    if (!opened)
        ReportFailure(opened.error());
    return opened.has_value();
}

bool VideoController::OnPlay() {
    if (IsPause()) {
        mPlayer->Play();
        OnMediaPlaying();
    }
    return IsPlaying();
}

void VideoController::OnStop() {
    if (mPlayer->GetState() == State::Closed)
        return;
    mPlayer->Pause();
    mPlayer->Seek(0);
    OnMediaStoped();
}

void VideoController::OnUpdate() {
    // Set anew on each update, so muting leaves the chosen volume untouched.
    mPlayer->volume = mMute ? 0 : mVolume;
    mPlayer->Update();
    Publish();
}

void VideoController::OnRelease() {
    OnClose();
    if (mPanel)
        mPanel->Owner().Destroy();
}

void VideoController::ReportFailure(const std::string& reason) {
    Log::Error("cannot play the video {}: {}", VideoPath, reason);
    Publish();
    OnMediaStoped();
}

void VideoController::Publish() {
    if (mPanel) {
        // An empty texture would be drawn white.
        mPanel->texture = mPlayer->Output();
        mPanel->color = mPanel->texture->Pixels().IsEmpty() ? colors::Clear : colors::White;
    }
    const double time = mPlayer->Time(), length = mPlayer->Duration();
    // Stays quiet while neither value changes, as in a pause. The new pair is stored before the
    // listeners run.
    if (std::exchange(mPublished, {time, length}) == std::pair(time, length))
        return;
    OnMediaTimeChanged(std::llround(time * Milliseconds));
    // At 30 s of 120 s the listeners get 30000 and 0.25. While the length is unknown or 0, the
    // position is 0.
    OnMediaPositionChanged(length > 0 ? Clamp01(static_cast<float>(time / length)) : 0);
}

} // namespace soma
