#pragma once

#include "engine/media/AudioSource.h"
#include "flow/core/MonoBaseNode.h"

namespace soma::flow {

/// Plays a sound a tenth of a second after it is entered.
class AudioAction : public ActionNode {
public:
    std::string ClipPath;
    std::shared_ptr<AudioClip> Clip;

    void OnEnter() override;
    NodeState OnRun() override { return RunningWhile(AudioS && AudioS->IsPlaying()); }
    void OnStop() override;
    void Describe(Fields& fields) override;

protected:
    void Use(AudioSource& source);

    Handle<AudioSource> AudioS;
};

/// Plays the clip at `ClipPath`.
class PlayAudio : public AudioAction {
protected:
    void Created() override;
};

struct AudioEvent {
    /// Seconds into the clip.
    float TimePoint = 0;
    int AreaCode = 0;
    std::string MessageCode;
    std::string MessageValue;

    void Describe(Fields& fields);
};

/// Plays `Clip` and sends messages on the bus at its times, at most one in a run.
class PlayAudioByEvent : public AudioAction {
public:
    std::vector<AudioEvent> AudioEventList;

    NodeState OnRun() override;
    void OnReset() override;
    void Describe(Fields& fields) override;

protected:
    void Created() override;

private:
    std::size_t eventNumber = 0;
};

} // namespace soma::flow
