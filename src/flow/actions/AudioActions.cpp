/*
 * Plays sounds through an AudioSource on the node's owner. Created of each subclass picks the
 * source and hands it to Use, which has to happen before OnEnter can play anything; OnRun then
 * follows the source.
 */
#include "flow/actions/AudioActions.h"

#include "engine/core/Log.h"
#include "flow/core/NodeUtil.h"

namespace soma::flow {

void AudioAction::OnEnter() {
    if (AudioS)
        AudioS->Play(0.1f);
    else
        soma::Log::Error("音频源为空！");
}

void AudioAction::OnStop() {
    ActionNode::OnStop();
    if (AudioS)
        AudioS->Stop();
}

void AudioAction::Describe(Fields& fields) {
    fields.Add("ClipPath", ClipPath);
    fields.Add("Clip", Clip);
    ActionNode::Describe(fields);
}

// The handle is kept even without a clip, and the source's own clip is then left as it was.
void AudioAction::Use(AudioSource& source) {
    AudioS = source;
    if (Clip)
        source.clip = Clip;
    else
        soma::Log::Warning("音频剪辑为空！");
}

void PlayAudio::Created() {
    AudioAction::Created();
    Clip = NodeUtil::GetAudioClip(ClipPath);
    // Each node adds a source of its own, whereas PlayAudioByEvent takes one the owner already
    // has.
    Use(Owner().Add<AudioSource>());
}

void AudioEvent::Describe(Fields& fields) {
    fields.Add("TimePoint", TimePoint);
    fields.Add("AreaCode", AreaCode);
    fields.Add("MessageCode", MessageCode);
    fields.Add("MessageValue", MessageValue);
}

NodeState PlayAudioByEvent::OnRun() {
    // Only the next event is looked at, so the list must be in order of TimePoint. With events at
    // 1.0 and 1.1, a run at 1.2 sends the first and the following run the second.
    if (AudioS && eventNumber < AudioEventList.size() && AudioS->Time() >= AudioEventList[eventNumber].TimePoint) {
        const AudioEvent& event = AudioEventList[eventNumber++];
        NodeManager::SendMessage(event.AreaCode, event.MessageCode, event.MessageValue);
    }
    return AudioAction::OnRun();
}

void PlayAudioByEvent::OnReset() {
    AudioAction::OnReset();
    eventNumber = 0;
}

void PlayAudioByEvent::Describe(Fields& fields) {
    fields.Add("AudioEventList", AudioEventList);
    AudioAction::Describe(fields);
}

void PlayAudioByEvent::Created() {
    AudioAction::Created();
    Use(Owner().GetOrAdd<AudioSource>());
}

} // namespace soma::flow
