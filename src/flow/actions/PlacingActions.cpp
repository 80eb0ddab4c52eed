/*
 * Switches, parents, moves and turns scene objects, each in a single step. SetActive and SetParent
 * look their objects up once in Created, while the RelativeAction classes do so at every entry and
 * so notice objects that have changed since. A missing object never holds the flow up: OnRun
 * completes all the same.
 */
#include "flow/actions/PlacingActions.h"

#include "engine/core/Log.h"

namespace soma::flow {

NodeState SetActive::OnRun() {
    if (TargetObject)
        TargetObject->SetActive(IsActive);
    return NodeState::COMPLETE;
}

void SetActive::Describe(Fields& fields) {
    fields.Add("TargetName", TargetName);
    fields.Add("IsActive", IsActive);
    ActionNode::Describe(fields);
}

void SetActive::Created() {
    ActionNode::Created();
    TargetObject = RequireTarget(TargetName);
}

NodeState BindObject::OnRun() {
    if (Child && Parent) {
        // The parent comes first, since the local angles count from it and the position must hold
        // after the move. Offset is added in world axes: a parent at (1, 0, 0) and an offset of
        // (0, 2, 0) give (1, 2, 0) however the parent is turned.
        Child->SetParent(Parent);
        Child->SetPosition(Parent->Position() + Offset);
        Child->SetLocalEuler(Angle);
    }
    return NodeState::COMPLETE;
}

void BindObject::Describe(Fields& fields) {
    fields.Add("ChildName", ChildName);
    fields.Add("ParentName", ParentName);
    fields.Add("Child", Child);
    fields.Add("Parent", Parent);
    fields.Add("Offset", Offset);
    fields.Add("Angle", Angle);
    ActionNode::Describe(fields);
}

void SetParent::Created() {
    BindObject::Created();
    // Replaces whatever handles were described, so for this class only the names count.
    Child = GetSceneObject(ChildName);
    Parent = GetSceneObject(ParentName);
}

void RelativeAction::OnEnter() {
    TargetObject = GetSceneObject(TargetObjectName);
    RelativeObject = GetSceneObject(RelativeObjectName);
    if (!TargetObject || !RelativeObject)
        soma::Log::Error("{}TargetObject&&RelativeObject，请检查", ID());
}

void RelativeAction::Describe(Fields& fields) {
    fields.Add("TargetObjectName", TargetObjectName);
    fields.Add("RelativeObjectName", RelativeObjectName);
    ActionNode::Describe(fields);
}

NodeState SetPosition::OnRun() {
    // IsLocal counts only without a relative object; with one, its world position is taken and
    // TargetPosition is ignored.
    if (TargetObject && !RelativeObject && IsLocal)
        TargetObject->SetLocalPosition(TargetPosition);
    else if (TargetObject)
        TargetObject->SetPosition(RelativeObject ? RelativeObject->Position() : TargetPosition);
    return NodeState::COMPLETE;
}

void SetPosition::Describe(Fields& fields) {
    fields.Add("IsLocal", IsLocal);
    fields.Add("TargetPosition", TargetPosition);
    RelativeAction::Describe(fields);
}

void SetAngle::OnEnter() {
    RelativeAction::OnEnter();
    // The relative object's own angles are not read; its presence alone selects adding. From 30
    // degrees, an Angle of 15 gives 45 with it and 15 without, and a second entry gives 60 or
    // again 15.
    if (TargetObject)
        TargetObject->SetLocalEuler(RelativeObject ? TargetObject->LocalEuler() + Angle : Angle);
}

void SetAngle::Describe(Fields& fields) {
    fields.Add("Angle", Angle);
    RelativeAction::Describe(fields);
}

} // namespace soma::flow
