#pragma once

#include "engine/animation/Tween.h"
#include "flow/core/MonoBaseNode.h"

namespace soma::flow {

/// An action that starts one tween when it is entered. Without its object a waiting one holds its parent.
class TweenAction : public ActionNode {
public:
    float Duration = 0.5f;
    Ease EaseType = Ease::Linear;

    void OnEnter() override;
    /// Halts the object where it is.
    void OnStop() override;
    void Describe(Fields& fields) override;

protected:
    virtual Tween Begin(SceneObject& object) = 0;
    /// `EaseType` counts only for a node that waits, unless a class says otherwise.
    virtual Ease Easing() const { return IsWait ? EaseType : DefaultEase; }

    Handle<SceneObject> mObject;

private:
    Tween mTween;
};

/// Moves an object to another, or else to `TargetPosition` in the world.
class DoMove : public TweenAction {
public:
    std::string MoveObjectName;
    std::string TargetObjectName;
    Vec3 TargetPosition;

    void Describe(Fields& fields) override;

protected:
    void Created() override;
    Tween Begin(SceneObject& object) override;
    Ease Easing() const override { return EaseType; }

private:
    Handle<SceneObject> TargetObject;
};

/// Turns an object in the world to another's local angles, or else to `TargetAngle`.
class DoRotation : public TweenAction {
public:
    std::string RotateObjectName;
    std::string TargetObjectName;
    Vec3 TargetAngle;

    void Describe(Fields& fields) override;

protected:
    void Created() override;
    Tween Begin(SceneObject& object) override { return Tween::Rotate(object, Angles(), Duration); }
    Vec3 Angles() const { return TargetObject ? TargetObject->LocalEuler() : TargetAngle; }

private:
    Handle<SceneObject> TargetObject;
};

class DoLocalRotation : public DoRotation {
protected:
    Tween Begin(SceneObject& object) override { return Tween::RotateLocal(object, Angles(), Duration); }
};

class DoScale : public TweenAction {
public:
    std::string TargetObjectName;
    Vec3 TargetScale;

    void Describe(Fields& fields) override;

protected:
    void Created() override;
    Tween Begin(SceneObject& object) override { return Tween::Scale(object, TargetScale, Duration); }
};

/// Turns an object in the world with the default easing. A stop lets the turn run out.
class Rotate : public TweenAction {
public:
    std::string TargetName;
    Vec3 Angle;

    void OnStop() override { ActionNode::OnStop(); }
    void Describe(Fields& fields) override;

protected:
    void Created() override;
    Tween Begin(SceneObject& object) override { return Tween::Rotate(object, Angle, Duration); }
    Ease Easing() const override { return DefaultEase; }
};

/// Asks the scene object that is bound to `objectControlBaseName` and a suffix to do the tween.
class DoTransform : public ActionNode {
public:
    /// The suffixes "_TWEEN_START", "_TWEEN" and "_TWEEN_STOP".
    enum class TweenState { TWEEN_START, TWEEN, TWEEN_STOP };

    TweenState tweenState = TweenState::TWEEN;
    std::string gameControllerTargetName;
    std::string objectControlBaseName;
    Ease EaseType = Ease::Linear;
    float Duration = 0.5f;

    void OnEnter() override;
    void OnStop() override;
    void Describe(Fields& fields) override;

private:
    void Send(TweenState request, const Any& payload) const;
};

} // namespace soma::flow
