#pragma once

#include "flow/core/MonoBaseNode.h"

namespace soma::flow {

// Except for `SetAngle` these act on every run, so also when a sequence passes over them again.

class SetActive : public ActionNode {
public:
    std::string TargetName;
    bool IsActive = false;

    NodeState OnRun() override;
    void Describe(Fields& fields) override;

protected:
    void Created() override;

private:
    Handle<SceneObject> TargetObject;
};

/// Puts `Child` under `Parent`, at `Offset` from it in the world. `SetParent` has replaced it.
class BindObject : public ActionNode {
public:
    std::string ChildName, ParentName;
    Handle<SceneObject> Child, Parent;
    Vec3 Offset, Angle;

    NodeState OnRun() override;
    void Describe(Fields& fields) override;
};

/// The same for two objects of the registry.
class SetParent : public BindObject {
protected:
    void Created() override;
};

/// An action on a registered object that looks it up, with a second one, each time it is entered.
class RelativeAction : public ActionNode {
public:
    std::string TargetObjectName, RelativeObjectName;

    void OnEnter() override;
    void Describe(Fields& fields) override;

protected:
    Handle<SceneObject> TargetObject, RelativeObject;
};

/// Puts the target where the relative object is, or else at `TargetPosition`.
class SetPosition : public RelativeAction {
public:
    bool IsLocal = true;
    Vec3 TargetPosition;

    NodeState OnRun() override;
    void Describe(Fields& fields) override;
};

/// Sets the target's local angles; with a relative object it adds to them.
class SetAngle : public RelativeAction {
public:
    Vec3 Angle;

    void OnEnter() override;
    NodeState OnRun() override { return NodeState::COMPLETE; }
    void Describe(Fields& fields) override;
};

} // namespace soma::flow
