/*
 * Two lookups give editing tools their labels, from nothing but the names of classes and fields.
 * The results are views of literals or of the names passed in, so those names must outlive them.
 */
#include "flow/core/NodeLabels.h"

#include <algorithm>

namespace soma::flow {

std::optional<NodeClassAttribute> NodeClassAttribute::Of(const Class& type) {
    // Names are compared exactly, so a class that is renamed or added is not offered until its
    // name is listed here.
    constexpr std::string_view Composites[] = {"SequenceNode", "SelectorNode", "ParallelNode", "VRPCSelectorNode"};
    constexpr std::string_view Leaves[] = {"BindObject",
                                           "Delay",
                                           "DoMove",
                                           "DoTransform",
                                           "Log",
                                           "PlayAnimation",
                                           "PlayAnimator",
                                           "PlayAudio",
                                           "Rotate",
                                           "SetActive",
                                           "SetAngle",
                                           "SetParent",
                                           "SetPosition",
                                           "SetTexture",
                                           "SendMessageNode",
                                           "WaitMessageNode",
                                           "WaitMessageNodeByString",
                                           "PlayNode"};
    if (std::ranges::count(Composites, type.name))
        return {{type.name, NodeType::Composite}};
    // `PlayNode` derives from `Decorator` but is listed as a leaf; no class gets
    // `NodeType::Decorator`.
    if (std::ranges::count(Leaves, type.name))
        return {{type.name, NodeType::Leaf}};
    if (type.name == "SendMessageToCenter")
        return {{"SendMessageNodeToCenter", NodeType::Leaf}};
    return std::nullopt;
}

NodeParameterAttribute NodeParameterAttribute::Of(const Class& type, std::string_view field) {
    // These three captions go by the field's name alone, whatever the class.
    if (field == "IsActive")
        return {"isActive"};
    if (field == "NodeMessageCode")
        return {"EnumNodeMessageCode"};
    if (field == "Data1")
        return {"MessageData"};
    // `TargetObjectName` is shown as "TargetObject" for `SetPosition` and under its own name for
    // other classes.
    return {type.name == "SetPosition" && field == "TargetObjectName" ? "TargetObject" : field};
}

} // namespace soma::flow
