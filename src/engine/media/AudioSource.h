#pragma once

#include <memory>

#include "engine/media/AudioClip.h"
#include "engine/media/Voice.h"
#include "engine/scene/Component.h"

namespace soma {

/// Plays a clip. With no sound output, and under a stepped clock, it runs silently by the frame clock and ends on time.
/// It stops when it is disabled.
class AudioSource : public Component {
public:
    /// These three are followed from the next frame on; a new clip from the next `Play`.
    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    bool loop = false;
    bool playOnEnable = false;

    /// From the start, after `delay` seconds. Without a clip, or while not running, nothing plays.
    void Play(float delay = 0);
    void Stop();
    /// Already during the delay.
    bool IsPlaying() const { return !mVoice.IsEmpty(); }
    /// Seconds into the clip; 0 when nothing plays.
    float Time() const { return IsPlaying() ? static_cast<float>(mVoice.Time()) : 0; }

    void Describe(Fields& fields) override;

protected:
    void Enabled() override;
    void Update() override;
    void LateUpdate() override { Apply(); }
    void Disabled() override { Stop(); }

private:
    void Apply();

    Voice mVoice;
    float mDelay = 0;
    std::int64_t mStartFrame = 0;
};

} // namespace soma
