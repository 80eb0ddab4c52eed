/*
 * Drives playback once a frame: `Update` moves the time on, takes what the feed has for it, puts
 * the picture into the texture and passes the sound through the stretcher to the voice. The voice
 * in turn corrects the time, so that picture and sound stay together. While the feed lags behind,
 * `mWaiting` holds both the clock and the voice.
 */
#include "engine/media/VideoPlayer.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Locations.h"
#include "engine/media/VideoFeed.h"

namespace soma {
namespace {

/// The speaker takes its samples in blocks, so its time is followed only when it is further off than one of them.
constexpr double MostDrift = 0.04;

} // namespace

VideoPlayer::VideoPlayer() = default;

// Defined here, where `VideoFeed` is complete, as destroying the `std::unique_ptr` needs it.
VideoPlayer::~VideoPlayer() = default;

Result<> VideoPlayer::Open(const std::string& location) {
    Close();
    mIsRemote = paths::IsRemote(location);
    if (!mIsRemote && !locations::IsInArchive(location) && !Files::IsFile(locations::ToPath(location)))
        return Fail("there is no such file");
    // Without a speaker the feed is told not to want sound, and the time follows the clock alone.
    mFeed = std::make_unique<VideoFeed>(location, Voice::HasSpeaker());
    mWaiting.emplace();
    SetState(State::Playing);
    return {};
}

void VideoPlayer::Close() {
    if (mFeed) {
        // The thread may be looking up a host, which nothing interrupts: a worker waits for it, and not the frame.
        mFeed->Cancel();
        Workers::Post([feed = std::move(mFeed)] {});
    }
    mVoice.Clear();
    mStretcher.reset();
    mStretched = 1;
    // `Update` takes an empty texture as the sign that no frame has come yet, so this lets
    // `Started` be raised for the next video.
    mOutput->SetPixels({});
    mTime = mDuration = mVoiceStart = 0;
    mWaiting.reset();
    mState = State::Closed;
}

void VideoPlayer::Play() {
    // `Seek` turns `Ended` into `Paused`, which the next condition turns into `Playing`; the order
    // matters.
    if (mState == State::Ended)
        Seek(0);
    if (mState == State::Paused)
        SetState(State::Playing);
}

void VideoPlayer::Pause() {
    if (mState == State::Playing)
        SetState(State::Paused);
}

void VideoPlayer::Seek(double time) {
    if (!mFeed || !std::isfinite(time))
        return;
    // Until the duration is known it is 0, so each seek goes to the start. `mVoiceStart` has to
    // change together with `mVoice.Clear()`, because the voice counts its time from there.
    mTime = mVoiceStart = std::clamp(time, 0.0, mDuration);
    mFeed->Seek(mTime);
    mVoice.Clear();
    mStretcher.reset();
    mStretched = 1;
    mWaiting.emplace();
    SetState(mState == State::Ended ? State::Paused : mState);
}

void VideoPlayer::Update() {
    if (mState == State::Closed || mState == State::Ended)
        return;
    if (mState == State::Playing && !mWaiting)
        mTime = NextTime();
    auto delivery = mFeed->Take(mTime, Clock::FixedStep() && !mIsRemote);
    if (!delivery) {
        // Closes before the event, so a handler may open another video without having it closed
        // again.
        Close();
        return Failed(delivery.error());
    }

    mDuration = delivery->duration;
    if (delivery->isReady)
        mWaiting.reset();
    else
        mWaiting.emplace();
    for (Sound& sound : delivery->sounds)
        Queue(std::move(sound));
    // Comes after the queueing, which may have changed `mStretched`, and also picks up `volume`
    // and `rate`, which callers set directly.
    ApplyToVoice();
    if (auto& frame = delivery->frame) {
        const bool isFirst = mOutput->Pixels().IsEmpty();
        mOutput->SetPixels(Picture(frame->size, PixelFormat::RGBA32, std::move(frame->pixels)));
        // The handler may close the player, so nothing after it may touch the feed's state. An end
        // that was due is reported again by the next `Take`.
        if (isFirst)
            return Started();
    }
    if (delivery->isOver && mState == State::Playing) {
        mTime = mDuration > 0 ? mDuration : mTime;
        SetState(State::Ended);
        Ended();
    }
}

void VideoPlayer::SetState(State state) {
    mState = state;
    ApplyToVoice();
}

void VideoPlayer::ApplyToVoice() {
    // Stretched sound already has its speed: at rate 2, stretched for 2, the voice runs at 1. If
    // the rate then goes to 3, it runs at 1.5 until the next sound is queued.
    const float voiceRate = mStretcher ? Rate() / mStretched : Rate();
    mVoice.Set({.isPaused = mState != State::Playing || mWaiting, .volume = volume, .rate = voiceRate});
}

void VideoPlayer::Queue(Sound sound) {
    // Remembers the new rate even if no stretcher can be made, so a failure is not tried again for
    // every piece.
    if (Rate() != std::exchange(mStretched, Rate())) {
        mStretcher.reset();
        if (mStretched != 1) {
            if (auto made = codecs::Stretch(mStretched))
                mStretcher = std::move(*made);
            else
                Log::Warning("The video's sound changes its pitch with its speed: {}", made.error());
        }
    }
    // Taken before stretching: one second at double speed becomes about half a second of samples,
    // but must still count as one.
    const double seconds = sound.Seconds();
    if (mStretcher) {
        auto stretched = mStretcher->Stretch(sound);
        if (stretched)
            return mVoice.Queue(std::make_shared<Sound>(std::move(*stretched)), seconds);
        Log::Warning("The video's sound changes its pitch with its speed: {}", stretched.error());
        mStretcher.reset();
    }
    mVoice.Queue(std::make_shared<Sound>(std::move(sound)));
}

float VideoPlayer::Rate() const {
    return std::isfinite(rate) ? std::clamp(rate, 0.25f, 4.f) : 1;
}

double VideoPlayer::NextTime() const {
    const double byClock = mTime + Clock::UnscaledDelta() * Rate();
    const double bySound = mVoiceStart + mVoice.Time();
    // Small differences are left to the clock, which runs evenly. From 10.0, with the clock at
    // 10.016, sound at 10.03 changes nothing, sound at 10.2 pulls the time there, and sound at 9.9
    // holds it at 10.0, as it never runs backwards.
    return mVoice.IsEmpty() || std::abs(byClock - bySound) < MostDrift * Rate() ? byClock : std::max(bySound, mTime);
}

} // namespace soma
