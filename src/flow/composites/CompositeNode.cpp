/*
 * Composites tick their children and derive their own state from the results. The children are a
 * snapshot of handles, taken on creation or by `SetNodeList`, so a later change in the scene does
 * not reach it by itself. Runs, resets and stops go through `Children`, which leaves out nodes
 * that are gone.
 */
#include "flow/composites/CompositeNode.h"

#include <algorithm>

namespace soma::flow {

std::vector<Handle<IBaseNode>> CompositeNode::GetChildNodeList() const {
    std::vector<Handle<IBaseNode>> nodes;
    for (const SceneObject* child : Owner().Children())
        if (child->IsActive())
            std::ranges::copy(child->GetAll<IBaseNode>(), std::back_inserter(nodes));
    return nodes;
}

void CompositeNode::AddChild(MonoBaseNode& node) {
    node.Owner().SetParent(&Owner());
    node.Owner().SetAsLastSibling();
}

void CompositeNode::AddChild(std::span<MonoBaseNode* const> nodes) {
    for (MonoBaseNode* node : nodes)
        AddChild(*node);
}

void CompositeNode::OnReset() {
    std::ranges::for_each(Children(), &IBaseNode::OnReset);
    MonoBaseNode::OnReset();
}

void CompositeNode::OnStop() {
    std::ranges::for_each(Children(), &IBaseNode::OnStop);
    MonoBaseNode::OnStop();
}

void CompositeNode::Created() {
    MonoBaseNode::Created();
    SetNodeList();
}

std::vector<IBaseNode*> CompositeNode::Children() const {
    std::vector<IBaseNode*> children;
    std::ranges::copy_if(ChildNodeList, std::back_inserter(children), std::identity());
    return children;
}

NodeState SequenceNode::OnRun() {
    // A failed child also gives `RUNNING` and is ticked again on the next run. Without children
    // the sequence completes at once.
    for (IBaseNode* child : Children())
        if (child->Tick() != NodeState::COMPLETE)
            return NodeState::RUNNING;
    return NodeState::COMPLETE;
}

NodeState SelectorNode::OnRun() {
    const auto children = Children();
    for (IBaseNode* child : children)
        if (child->Tick() == NodeState::COMPLETE)
            return NodeState::COMPLETE;
    // Without a winner the state from before this run stands: `READY` on the first tick after a
    // reset.
    return children.empty() ? NodeState::FAILURE : nodeState;
}

NodeState ParallelNode::OnRun() {
    std::vector<NodeState> states;
    for (IBaseNode* child : Children())
        states.push_back(child->Tick());
    // `COMPLETE` is tested first, so a node without children (0 == 0) completes. One `COMPLETE`
    // and one `FAILURE` are 1 of 2 each, which gives `RUNNING`.
    for (const NodeState shared : {NodeState::COMPLETE, NodeState::FAILURE})
        if (std::ranges::count(states, shared) == std::ssize(states))
            return shared;
    return NodeState::RUNNING;
}

void VRPCSelectorNode::Describe(Fields& fields) {
    fields.Add("VRNode", VRNode);
    fields.Add("PCNode", PCNode);
    SelectorNode::Describe(fields);
}

void VRPCSelectorNode::Created() {
    SetNodeName();
    // Set directly, as `CompositeNode::Created` would list the scene children instead.
    ChildNodeList = {PCNode};
}

} // namespace soma::flow
