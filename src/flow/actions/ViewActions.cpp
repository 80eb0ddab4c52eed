/*
 * Changes what the viewer sees: a material's texture, or a window shown or hidden through
 * VRUIManager. SetTexture resolves its material and texture in Created and completes itself on
 * entry. The window nodes pass their completion to the manager, which decides when it is called.
 */
#include "flow/actions/ViewActions.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "flow/core/NodeUtil.h"
#include "ui/managers/VRUIManager.h"

namespace soma::flow {

namespace {

bool RequireViewName(const std::string& name) {
    if (name.empty())
        soma::Log::Error("UIViewName为空,请检查!");
    return !name.empty();
}

} // namespace

void SetTexture::OnEnter() {
    // Leaves without Complete, so a node that lacks either part does not report itself done here.
    if (!Mat || !Tex)
        return soma::Log::Error("SetTexture参数为空！");
    // The material is shared, not copied: whatever else uses the same one shows the new texture
    // too.
    Mat->mainTexture = Tex;
    Complete();
}

void SetTexture::Describe(Fields& fields) {
    fields.Add("MeshObjectName", MeshObjectName);
    fields.Add("MaterialIndex", MaterialIndex);
    fields.Add("TexurePath", TexurePath);
    ActionNode::Describe(fields);
}

void SetTexture::Created() {
    ActionNode::Created();
    auto* renderer = GetClassObject<MeshRenderer>(MeshObjectName);
    // Valid indices run from 0 to one below the count, so two materials allow 0 and 1. On failure
    // both Mat and Tex stay unset, which OnEnter then reports.
    if (!renderer || MaterialIndex < 0 || MaterialIndex >= std::ssize(renderer->Materials()))
        return soma::Log::Error("{}{}未获取到！", Owner().Name(), MeshObjectName);
    Mat = renderer->Materials()[MaterialIndex];
    Tex = NodeUtil::GetTexture(TexurePath);
}

void VRUIHideAction::OnEnter() {
    if (RequireViewName(UIViewName))
        VRUIManager::Instance().HideUIView(UIViewName, Completion());
}

void VRUIHideAction::Describe(Fields& fields) {
    fields.Add("UIViewName", UIViewName);
    ActionNode::Describe(fields);
}

void VRUIShowAction::OnEnter() {
    // Picked anew at each entry, so a field changed between two entries takes effect.
    Value = PickedValue();
    if (RequireViewName(UIViewName))
        VRUIManager::Instance().ShowUIView(UIViewName, Value, ShowPositionTarget, Completion());
}

// Value is not among the fields, as it is derived from the others or set by code.
void VRUIShowAction::Describe(Fields& fields) {
    fields.Add("objectType", objectType);
    fields.Add("UIViewName", UIViewName);
    fields.Add("ShowPositionTarget", ShowPositionTarget);
    fields.Add("stringValue", stringValue);
    fields.Add("intValue", intValue);
    fields.Add("floatValue", floatValue);
    fields.Add("transformValue", transformValue);
    fields.Add("gameObjectValue", gameObjectValue);
    fields.Add("objectData", objectData);
    ActionNode::Describe(fields);
}

Any VRUIShowAction::PickedValue() const {
    switch (objectType) {
    case ObjectType::None:
        break;
    case ObjectType::GameObject:
        return gameObjectValue;
    case ObjectType::Transform:
        return transformValue;
    case ObjectType::String:
        return stringValue;
    case ObjectType::Float:
        return floatValue;
    case ObjectType::Int:
        return intValue;
    case ObjectType::Data:
        return objectData;
    }
    // Reached for None: the present Value is kept, so one that code assigned beforehand goes to
    // the window unchanged. With Int and an intValue of 3, it would have been replaced by 3.
    return Value;
}

} // namespace soma::flow
