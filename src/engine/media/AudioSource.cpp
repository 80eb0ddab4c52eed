/*
 * Drives a voice by the frame clock: `Play` queues the clip's samples, and each later update uses
 * up the delay first, then advances the voice by the rest of the frame.
 */
#include "engine/media/AudioSource.h"

#include "engine/core/Clock.h"
#include "engine/core/Fields.h"

namespace soma {

void AudioSource::Play(float delay) {
    Stop();
    if (!clip || !IsRunning())
        return;
    mDelay = std::max(delay, 0.f);
    mStartFrame = Clock::FrameNumber();
    Apply();
    mVoice.Queue(clip->Samples());
}

void AudioSource::Stop() {
    mVoice.Clear();
}

void AudioSource::Enabled() {
    if (playOnEnable)
        Play();
}

void AudioSource::Update() {
    // This frame's time passed before a clip that was started in it.
    if (mStartFrame == Clock::FrameNumber())
        return;
    // With 0.01 s of delay left in a frame of 0.016 s, the voice is unpaused and advances by 0.006
    // s.
    const float waited = std::min(mDelay, Clock::UnscaledDelta());
    mDelay -= waited;
    Apply();
    mVoice.Advance(Clock::UnscaledDelta() - waited);
}

void AudioSource::Apply() {
    mVoice.Set({.isPaused = mDelay > 0, .loop = loop, .volume = volume});
}

void AudioSource::Describe(Fields& fields) {
    fields.Add("clip", clip);
    fields.Add("volume", volume);
    fields.Add("loop", loop);
    fields.Add("playOnEnable", playOnEnable);
}

} // namespace soma
