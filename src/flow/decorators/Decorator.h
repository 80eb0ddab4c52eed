#pragma once

#include "flow/core/MonoBaseNode.h"

namespace soma::flow {

/// A node that acts on another.
class Decorator : public MonoBaseNode {
public:
    std::string DecoratorNodeID;
    Handle<MonoBaseNode> Node;

    void Describe(Fields& fields) override;

protected:
    /// Logs an error if `Node` is not set.
    bool RequireNode() const;
};

/// Reports how far `Node` is. It does not enter it: that node is ticked elsewhere.
class WatiNodeCompleted : public Decorator {
public:
    void OnEnter() override { RequireNode(); }
    NodeState OnRun() override { return Node ? Node->OnRun() : nodeState; }
};

/// The same with `IsWait`; without, it completes at once.
class PlayNode : public WatiNodeCompleted {
public:
    bool IsWait = false;

    void OnEnter() override;
    NodeState OnRun() override { return IsWait ? WatiNodeCompleted::OnRun() : NodeState::COMPLETE; }
    void Describe(Fields& fields) override;
};

class StopNode : public Decorator {
public:
    NodeState OnRun() override { return NodeState::COMPLETE; }
    void OnExit() override;
};

/// Also makes the waiting actions at and below `Node` wait no more, for good.
class StopSomeNode : public StopNode {
public:
    std::vector<Handle<ActionNode>> actionNodes;

    void OnExit() override;
    void Describe(Fields& fields) override;
};

/// Resets `Node` on every tick and never completes: at the end of a sequence it makes a loop.
class ResetNode : public Decorator {
public:
    void OnEnter() override;
    NodeState OnRun() override { return nodeState; }
    void OnReset() override;
};

} // namespace soma::flow
