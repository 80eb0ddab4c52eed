#pragma once

#include "flow/core/MonoBaseNode.h"

namespace soma::flow {

/// A node whose children are the nodes on its object's active children.
class CompositeNode : public MonoBaseNode {
public:
    std::vector<Handle<IBaseNode>> GetChildNodeList() const;
    void SetNodeList() { ChildNodeList = GetChildNodeList(); }
    /// Moves the node's object; `SetNodeList` makes it count.
    void AddChild(MonoBaseNode& node);
    void AddChild(std::span<MonoBaseNode* const> nodes);

    void OnReset() override;
    void OnStop() override;

protected:
    void Created() override;
    /// Those that are still there.
    std::vector<IBaseNode*> Children() const;

    std::vector<Handle<IBaseNode>> ChildNodeList;
};

/// One child after another. Every run starts at the first, so those that have completed run again.
class SequenceNode : public CompositeNode {
public:
    NodeState OnRun() override;
};

/// Waits on all children; the first that completes wins.
class SelectorNode : public CompositeNode {
public:
    NodeState OnRun() override;
};

/// All children together. It completes when all do, and fails when all do.
class ParallelNode : public CompositeNode {
public:
    NodeState OnRun() override;
};

/// Runs the branch for a screen, not that for a headset.
class VRPCSelectorNode : public SelectorNode {
public:
    Handle<MonoBaseNode> VRNode;
    Handle<MonoBaseNode> PCNode;

    void Describe(Fields& fields) override;

protected:
    void Created() override;
};

} // namespace soma::flow
