/*
 * Starts tweens on scene objects and lets their end complete the node. Subclasses find mObject in
 * Created and build their tween in Begin; TweenAction::OnEnter adds the easing and the completion
 * and keeps the tween so that the next entry can kill it. DoTransform stands apart: it owns no
 * tween and sends requests over the message bus instead.
 */
#include "flow/actions/TweenActions.h"

#include "engine/core/Log.h"
#include "framework/bus/ManagerCenter.h"
#include "framework/bus/MessageData.h"

namespace soma::flow {

void TweenAction::OnEnter() {
    nodeState = NodeState::RUNNING;
    const Action<> completion = Completion();
    // A tween from before a reset must not complete this entry.
    mTween.Kill();
    if (mObject)
        mTween = Begin(*mObject).SetEase(Easing()).OnComplete(completion);
}

void TweenAction::OnStop() {
    // Kills every tween on the object, including those that other nodes began.
    if (mObject)
        Tween::KillAll(*mObject);
    ActionNode::OnStop();
}

void TweenAction::Describe(Fields& fields) {
    fields.Add("Duration", Duration);
    fields.Add("EaseType", EaseType);
    ActionNode::Describe(fields);
}

void DoMove::Describe(Fields& fields) {
    fields.Add("MoveObjectName", MoveObjectName);
    fields.Add("TargetObjectName", TargetObjectName);
    fields.Add("TargetPosition", TargetPosition);
    TweenAction::Describe(fields);
}

void DoMove::Created() {
    TweenAction::Created();
    mObject = GetSceneObject(MoveObjectName);
    TargetObject = GetSceneObject(TargetObjectName);
}

Tween DoMove::Begin(SceneObject& object) {
    // The goal is read once, at entry: a target that moves during the tween is not followed.
    return Tween::Move(object, TargetObject ? TargetObject->Position() : TargetPosition, Duration);
}

void DoRotation::Describe(Fields& fields) {
    fields.Add("RotateObjectName", RotateObjectName);
    fields.Add("TargetObjectName", TargetObjectName);
    fields.Add("TargetAngle", TargetAngle);
    TweenAction::Describe(fields);
}

void DoRotation::Created() {
    TweenAction::Created();
    mObject = GetSceneObject(RotateObjectName);
    TargetObject = GetSceneObject(TargetObjectName);
}

void DoScale::Describe(Fields& fields) {
    fields.Add("TargetObjectName", TargetObjectName);
    fields.Add("TargetScale", TargetScale);
    TweenAction::Describe(fields);
}

void DoScale::Created() {
    TweenAction::Created();
    // TargetObjectName here names the object that is scaled itself, not a goal as in DoMove and
    // DoRotation.
    mObject = GetSceneObject(TargetObjectName);
}

void Rotate::Describe(Fields& fields) {
    fields.Add("TargetName", TargetName);
    fields.Add("Angle", Angle);
    TweenAction::Describe(fields);
}

void Rotate::Created() {
    TweenAction::Created();
    mObject = RequireTarget(TargetName);
}

void DoTransform::OnEnter() {
    // Nothing is sent in this case, so the completion is not handed to anyone either.
    if (objectControlBaseName.empty() || gameControllerTargetName.empty())
        return soma::Log::Warning("objectContril有误，请检查！");
    const int ease = std::to_underlying(EaseType);
    // The payload has two shapes, and a receiver must accept both: four values with a callback
    // where there is something to complete, otherwise three. The easing travels as its
    // enumerator's number, so reordering Ease changes what receivers get.
    if (const Action<> done = Completion())
        Send(tweenState,
             MessageData<std::string, int, float, Action<>>{gameControllerTargetName, ease, Duration, done});
    else
        Send(tweenState, MessageData<std::string, int, float>{gameControllerTargetName, ease, Duration});
}

void DoTransform::OnStop() {
    ActionNode::OnStop();
    Send(TweenState::TWEEN_STOP, {});
}

void DoTransform::Describe(Fields& fields) {
    fields.Add("tweenState", tweenState);
    fields.Add("gameControllerTargetName", gameControllerTargetName);
    fields.Add("objectControlBaseName", objectControlBaseName);
    fields.Add("EaseType", EaseType);
    fields.Add("Duration", Duration);
    ActionNode::Describe(fields);
}

void DoTransform::Send(TweenState request, const Any& payload) const {
    // The enumerator's name is part of the message code: base "Door" and TWEEN_START give
    // "Door_TWEEN_START". Renaming an enumerator therefore breaks the receivers bound to it.
    ManagerCenter::Dispatch(AreaCode::SCENEOBJECT, fmt::format("{}_{}", objectControlBaseName, EnumName(request)),
                            payload);
}

} // namespace soma::flow
