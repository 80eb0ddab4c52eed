/*
 * Plays clips by name through a ClipState that is created when a clip is first asked for. Play
 * leaves one state enabled, and Animate advances and applies enabled states once a frame until
 * they run out.
 */
#include "engine/animation/ClipPlayer.h"

namespace soma {
namespace {

void Rewind(ClipState& state) {
    state.enabled = false;
    state.time = 0;
}

} // namespace

void ClipPlayer::AddClip(std::shared_ptr<AnimationClip> clip) {
    mClips.push_back(std::move(clip));
}

std::string ClipPlayer::DefaultClip() const {
    return mDefaultClip.empty() && !mClips.empty() && mClips.front() ? mClips.front()->Name() : mDefaultClip;
}

// Existing states are searched first, so a clip keeps its time and speed between calls.
ClipState* ClipPlayer::State(std::string_view name) {
    for (ClipState& state : mStates)
        if (state.Clip().Name() == name)
            return &state;
    for (const auto& clip : mClips)
        if (clip && clip->Name() == name)
            return &mStates.emplace_back(clip, Owner());
    return nullptr;
}

bool ClipPlayer::Play(std::string_view name) {
    ClipState* chosen = State(name);
    if (!chosen)
        return false;
    for (ClipState& state : mStates)
        if (&state != chosen)
            Rewind(state);
    // A stopped clip that has run out starts over, from its end when played backwards: at speed
    // -1, a 2-second clip starts at 2. One that is already playing carries on undisturbed.
    if (!chosen->enabled && chosen->HasRunOut())
        chosen->time = chosen->speed < 0 ? chosen->Length() : 0;
    chosen->enabled = true;
    return true;
}

void ClipPlayer::Stop() {
    std::ranges::for_each(mStates, Rewind);
}

bool ClipPlayer::IsPlaying() const {
    return std::ranges::any_of(mStates, &ClipState::enabled);
}

// Poses the objects at the current times without advancing them.
void ClipPlayer::Sample() const {
    for (const ClipState& state : mStates)
        if (state.enabled)
            state.Apply();
}

void ClipPlayer::Describe(Fields& fields) {
    fields.Add("clips", mClips);
    fields.Add("defaultClip", mDefaultClip);
    fields.Add("playAutomatically", playAutomatically);
}

void ClipPlayer::Enabled() {
    Animated::Enabled();
    if (playAutomatically)
        Play();
}

void ClipPlayer::Disabled() {
    Animated::Disabled();
    Stop();
}

void ClipPlayer::Animate() {
    for (ClipState& state : mStates) {
        if (!state.enabled)
            continue;
        state.Advance();
        // Applied before the rewind, which resets the time but poses nothing, so the objects keep
        // the last pose.
        state.Apply();
        if (state.HasRunOut())
            Rewind(state);
    }
}

} // namespace soma
