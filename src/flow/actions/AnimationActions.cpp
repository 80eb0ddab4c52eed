/*
 * Drives and watches animations on scene objects for three flow nodes. Created looks the component
 * up once by the described name and keeps a handle; entering starts the animation, and each run
 * reads from the component whether it is over. Every use checks the handle again, so a failed
 * lookup is logged once and the node then does nothing to the scene.
 */
#include "flow/actions/AnimationActions.h"

#include "engine/core/Log.h"
#include "flow/core/NodeUtil.h"

namespace soma::flow {

namespace {

// Gives null both for a missing object and for a missing component; the log tells them apart. It
// names "AnimObject" for the first and `what` for the second.
template <class T>
T* RequireOnTagged(std::string_view objectName, std::string_view what) {
    SceneObject* object = NodeUtil::FindObject(objectName);
    T* component = object ? object->Get<T>() : nullptr;
    if (!component)
        soma::Log::Error("{} of PlayAnimation Action is null!!!", object ? what : "AnimObject");
    return component;
}

} // namespace

// Speed and time belong to the clip's own state and are set before Play, so a clip left halfway
// starts again at 0.
void PlayAnimation::OnEnter() {
    if (ClipState* clip = Animation ? Animation->State(AnimName) : nullptr) {
        clip->speed = AnimSpeed;
        clip->time = 0;
        Animation->Play(AnimName);
    }
}

void PlayAnimation::OnReset() {
    ActionNode::OnReset();
    if (Animation)
        Animation->Stop();
}

void PlayAnimation::OnStop() {
    ActionNode::OnStop();
    if (Animation)
        Animation->Stop();
}

void PlayAnimation::Describe(Fields& fields) {
    fields.Add("AnimObjectName", AnimObjectName);
    fields.Add("AnimName", AnimName);
    fields.Add("AnimSpeed", AnimSpeed);
    ActionNode::Describe(fields);
}

void PlayAnimation::Created() {
    ActionNode::Created();
    Animation = RequireOnTagged<ClipPlayer>(AnimObjectName, "Animation");
}

void PlayAnimator::OnEnter() {
    if (Animator)
        Animator->SetTrigger(AnimTriggerName);
}

NodeState PlayAnimator::OnRun() {
    // A waiting node returns its present state until the named state reaches normalized time 1: at
    // 0.4 it goes on, at 1.0 it completes. Without an animator this test never succeeds.
    const bool hasPlayed = Animator && Animator->CurrentState() == AnimStateName && Animator->NormalizedTime() >= 1;
    return !IsWait || hasPlayed ? NodeState::COMPLETE : nodeState;
}

void PlayAnimator::Describe(Fields& fields) {
    fields.Add("AnimObjectName", AnimObjectName);
    fields.Add("AnimStateName", AnimStateName);
    fields.Add("AnimTriggerName", AnimTriggerName);
    ActionNode::Describe(fields);
}

void PlayAnimator::Created() {
    ActionNode::Created();
    Animator = RequireOnTagged<soma::Animator>(AnimObjectName, "Animator");
}

void WaitAnimationCompleted::OnReset() {
    ActionNode::OnReset();
    mStopped = false;
}

// The clip was started elsewhere, so a stop ends only the waiting and lets the clip play on.
// OnReset clears the flag, or the next pass would not wait.
void WaitAnimationCompleted::OnStop() {
    ActionNode::OnStop();
    mStopped = true;
}

void WaitAnimationCompleted::Describe(Fields& fields) {
    fields.Add("AnimObjectName", AnimObjectName);
    ActionNode::Describe(fields);
}

void WaitAnimationCompleted::Created() {
    ActionNode::Created();
    SceneObject* object = GetSceneObject(AnimObjectName);
    Anim = object ? object->Get<ClipPlayer>() : nullptr;
    if (!Anim)
        soma::Log::Error("{}{}", ID(), object ? "Anim！" : "AnimObject为空！");
}

} // namespace soma::flow
