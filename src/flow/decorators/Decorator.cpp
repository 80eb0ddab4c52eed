/*
 * Decorators steer another node through the handle `Node`. The stopping ones complete on their
 * first run and act in `OnExit`, which `Tick` calls once until a reset, while `ResetNode` acts on
 * entry.
 */
#include "flow/decorators/Decorator.h"

#include "engine/core/Log.h"

namespace soma::flow {

void Decorator::Describe(Fields& fields) {
    fields.Add("DecoratorNodeID", DecoratorNodeID);
    fields.Add("Node", Node);
    MonoBaseNode::Describe(fields);
}

bool Decorator::RequireNode() const {
    if (!Node)
        soma::Log::Error("\"{}\" has no Node to act on", Owner().Path());
    return Node;
}

void PlayNode::OnEnter() {
    if (IsWait)
        RequireNode();
}

void PlayNode::Describe(Fields& fields) {
    fields.Add("IsWait", IsWait);
    Decorator::Describe(fields);
}

void StopNode::OnExit() {
    if (RequireNode())
        Node->OnStop();
}

void StopSomeNode::OnExit() {
    StopNode::OnExit();
    // Actions are gathered only if none were listed, and the list is then kept for later exits.
    if (Node && actionNodes.empty())
        std::ranges::copy_if(Node->Owner().GetAllInChildren<ActionNode>(), std::back_inserter(actionNodes),
                             &ActionNode::IsWait);
    for (ActionNode* action : actionNodes)
        if (action) {
            // With `IsWait` cleared, `RunningWhile` gives `COMPLETE` on later ticks, even if the
            // action's work is still going on.
            action->IsWait = false;
            action->OnStop();
        }
}

void StopSomeNode::Describe(Fields& fields) {
    fields.Add("actionNodes", actionNodes);
    Decorator::Describe(fields);
}

void ResetNode::OnEnter() {
    if (Node)
        Node->OnReset();
    // Clears the entry flag that `Tick` has just set, so the next tick enters again and `Node` is
    // reset once more.
    OnReset();
}

void ResetNode::OnReset() {
    soma::Log::Info("Reset");
    Decorator::OnReset();
}

} // namespace soma::flow
