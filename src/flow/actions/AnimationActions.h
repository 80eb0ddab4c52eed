#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "flow/core/MonoBaseNode.h"

namespace soma::flow {

/// Plays a clip of an object tagged "GameController" from its start.
class PlayAnimation : public ActionNode {
public:
    std::string AnimObjectName;
    std::string AnimName;
    float AnimSpeed = 1;

    void OnEnter() override;
    NodeState OnRun() override { return RunningWhile(Animation && Animation->IsPlaying()); }
    void OnReset() override;
    void OnStop() override;
    void Describe(Fields& fields) override;

protected:
    void Created() override;

private:
    Handle<ClipPlayer> Animation;
};

/// Sets a trigger of an object tagged "GameController", and can wait until a state has played.
class PlayAnimator : public ActionNode {
public:
    std::string AnimObjectName;
    std::string AnimStateName;
    std::string AnimTriggerName;

    void OnEnter() override;
    NodeState OnRun() override;
    void Describe(Fields& fields) override;

protected:
    void Created() override;

private:
    Handle<soma::Animator> Animator;
};

/// Waits for whatever clip a registered object is playing.
class WaitAnimationCompleted : public ActionNode {
public:
    std::string AnimObjectName;

    NodeState OnRun() override { return RunningWhile(!mStopped && Anim && Anim->IsPlaying()); }
    void OnReset() override;
    void OnStop() override;
    void Describe(Fields& fields) override;

protected:
    void Created() override;

private:
    Handle<ClipPlayer> Anim;
    bool mStopped = false;
};

} // namespace soma::flow
