/*
 * `Tick` leads a node through entry, run and exit, with one flag for each step that may happen
 * only once. `OnReset` clears the flags and `OnStop` sets them all, so a stopped node is neither
 * entered nor left by later ticks, though `OnRun` is still called.
 */
#include "flow/core/MonoBaseNode.h"

#include "engine/core/Log.h"

namespace soma::flow {

NodeState MonoBaseNode::Tick() {
    if (!std::exchange(isOnEnter, true)) {
        nodeState = NodeState::READY;
        OnEnter();
        ShowState("[等待....]");
    }
    if (!std::exchange(isOnRun, true))
        ShowState("[执行中....]");
    // The result replaces `nodeState`, so a `Complete` called in `OnEnter` lasts only if `OnRun`
    // returns `nodeState`, as in `ActionNode`.
    nodeState = OnRun();
    if (nodeState == NodeState::COMPLETE && !isOnExit) {
        OnExit();
        isOnExit = true;
        ShowState("[完毕]");
    }
    return nodeState;
}

void MonoBaseNode::OnReset() {
    isOnEnter = isOnRun = isOnExit = false;
    nodeState = NodeState::READY;
    Owner().SetName(mInitName);
}

void MonoBaseNode::OnStop() {
    isOnEnter = isOnRun = isOnExit = true;
    Complete();
    ShowState("[完毕]");
}

void MonoBaseNode::ShowState(std::string_view suffix) {
    Owner().SetName(mNodeName + std::string(suffix));
}

void ActionNode::Describe(Fields& fields) {
    fields.Add("IsWait", IsWait);
    MonoBaseNode::Describe(fields);
}

Action<> ActionNode::Completion() {
    if (IsWait)
        return {this, &ActionNode::Complete};
    Complete();
    return {};
}

SceneObject* ActionNode::RequireTarget(std::string_view name) const {
    SceneObject* target = GetSceneObject(name);
    if (!target)
        soma::Log::Error("{}TargetObject为空！请检查", ID());
    return target;
}

void Condition::Check(const Any&) {
    if (!isOnEnter)
        soma::Log::Info("还不到触发的时候！！！{}", Owner().Name());
}

void Condition::OnReset() {
    MonoBaseNode::OnReset();
    isSuccess = false;
}

void Condition::OnStop() {
    // `Condition::OnRun` derives the state from this flag; without it the next tick would turn the
    // stopped node back to `RUNNING`.
    isSuccess = true;
    MonoBaseNode::OnStop();
}

} // namespace soma::flow
