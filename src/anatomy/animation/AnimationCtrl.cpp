/*
 * Plays the clips of a ClipPlayer among the owner's children on orders from the
 * AnimationViewModel, and reports progress back to it. Enabled() subscribes and Disabled() undoes
 * it. The view model's `Started` holds the controllers whose clips run, so the shared play switch
 * goes off when the last of them has ended.
 */
#include "anatomy/animation/AnimationCtrl.h"

#include "engine/scene/SceneObject.h"
#include "framework/binding/ViewModelBinder.h"

namespace soma::anatomy {

namespace {

constexpr float FramesPerSecond = 30;

// A looping clip's time runs on past its length: 5 s into a clip of 2 s gives 0.5. A clip without
// length gives 0.
float ProgressOf(const ClipState& state) {
    return state.Length() > 0 ? std::fmod(state.time, state.Length()) / state.Length() : 0;
}

} // namespace

// Rewind() works on the clip named so far, so it must run before the name changes. The same name
// again goes on from where the clip stood.
void AnimationCtrl::Play(const std::string& animName) {
    if (animName != mClipName)
        Rewind();
    mClipName = animName;
    if (ClipState* state = State()) {
        StartClip(*state, 1);
        mViewModel->IsAnimationPlay.SetValue(true);
    }
}

// The clip stays enabled at speed 0, so it keeps its place and its entry in `Started`.
void AnimationCtrl::Pause() {
    if (ClipState* state = State()) {
        state->speed = 0;
        mViewModel->IsAnimationPlay.SetValue(false);
    }
}

void AnimationCtrl::Stop() {
    if (!State())
        return;
    Rewind();
    Log::Info(" =========================   {}", mClipName);
    mViewModel->IsAnimationPlay.SetValue(false);
    mViewModel->AnimSeekValue.SetValue(0);
}

void AnimationCtrl::Seek(float value) {
    if (ClipState* state = State()) {
        // At speed 0 the model takes the pose at `value` without running on: 0.5 of a 4 s clip is
        // 2 s.
        StartClip(*state, 0);
        state->SetNormalizedTime(value);
    }
}

void AnimationCtrl::SeekFrame(float frame) {
    if (ClipState* state = State()) {
        // Frame 45 is 1.5 s.
        state->time = frame / FramesPerSecond;
        Play();
    }
}

void AnimationCtrl::SetAnimClip(const std::string& name) {
    if (!name.empty())
        Play(name);
}

bool AnimationCtrl::IsPlaying() const {
    const ClipState* state = State();
    return state && state->enabled && state->speed != 0;
}

void AnimationCtrl::Created() {
    mViewModel = ViewModelBinder::Add<AnimationViewModel>();
    // Without a player State() gives null, and the orders change nothing on the model.
    mPlayer = Owner().GetInChildren<ClipPlayer>();
    if (mPlayer)
        mClipName = mPlayer->DefaultClip();
}

void AnimationCtrl::Enabled() {
    mViewModel->OnSetAnimClipName.Add(this, &AnimationCtrl::SetAnimClip);
    // Seeks arrive through a property of their own. Update() writes AnimSeekValue, so progress
    // does not come back as a seek.
    mViewModel->AnimInvertSeekValue.AddListener(this, &AnimationCtrl::Seek);
    mViewModel->Play.Add(this, [this] { Play(); });
    mViewModel->Stop.Add(this, &AnimationCtrl::Stop);
    mViewModel->Pause.Add(this, &AnimationCtrl::Pause);
    Stop();
}

void AnimationCtrl::Update() {
    const ClipState* state = State();
    if (!state || !state->enabled)
        mViewModel->Started.Remove(this);
    if (!mViewModel->IsAnimationPlay.Value())
        return;
    // True when no controller has a running clip, not merely this one. A clip that ends before the
    // others stops reporting, and the last progress is written before the switch goes off.
    const bool hasEnded = mViewModel->Started.Count() == 0;
    if (state && (state->enabled || hasEnded))
        mViewModel->AnimSeekValue.SetValue(ProgressOf(*state));
    if (hasEnded)
        mViewModel->IsAnimationPlay.SetValue(false);
}

void AnimationCtrl::Disabled() {
    // Leaves first and counts then, so the switch stays on while another controller still plays.
    mViewModel->Started.Remove(this);
    if (mViewModel->Started.Count() == 0)
        mViewModel->IsAnimationPlay.SetValue(false);
    mViewModel->OnSetAnimClipName.RemoveAll(this);
    mViewModel->AnimInvertSeekValue.OnValueChanged.RemoveAll(this);
    mViewModel->Play.RemoveAll(this);
    mViewModel->Stop.RemoveAll(this);
    mViewModel->Pause.RemoveAll(this);
}

ClipState* AnimationCtrl::State() const {
    return mPlayer ? mPlayer->State(mClipName) : nullptr;
}

void AnimationCtrl::StartClip(ClipState& state, float speed) {
    state.speed = speed;
    mPlayer->Play(mClipName);
    if (IsRunning())
        mViewModel->Started.Add(this);
}

/// Stops the clip and poses the model as at its start.
void AnimationCtrl::Rewind() {
    ClipState* state = State();
    if (!state)
        return;
    mPlayer->Stop();
    state->Apply();
    mViewModel->Started.Remove(this);
}

} // namespace soma::anatomy
