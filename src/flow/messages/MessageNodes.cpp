/*
 * Sends and awaits coded messages through the node manager. A waiting node is registered under its
 * code while it is enabled, and a message reaches its Check by way of Excute. Check then records
 * success or completes the node.
 */
#include "flow/messages/MessageNodes.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace soma::flow {

bool MessageCode::IsNone(std::string_view code) {
    return code.empty() || strings::EqualsIgnoreCase(code, NONE);
}

bool MessageCode::RefuseNone(std::string_view code) {
    if (IsNone(code))
        soma::Log::Warning("消息ID有误，请检查！");
    return IsNone(code);
}

void MessageChoice::DescribeChoice(Fields& fields) {
    fields.Add("NodeMessageCode", NodeMessageCode);
    fields.Add("NodeMessageCodeIndex", NodeMessageCodeIndex);
    fields.Add("NodeMessageClass", NodeMessageClass);
    fields.Add("NodeMessageClassIndex", NodeMessageClassIndex);
}

void MessageNodeBase::Describe(Fields& fields) {
    DescribeChoice(fields);
    Condition::Describe(fields);
}

void SendMessageNode::OnEnter() {
    Condition::OnEnter();
    // A refused code returns before Complete, so this method completes the node only after a
    // dispatch.
    if (MessageCode::RefuseNone(NodeMessageCode))
        return;
    NodeManager::Instance().Dispatch(NodeMessageCode, MessageData);
    Complete();
}

void WaitMessageNode::Bind(const std::string& code) {
    if (MessageCode::IsNone(code))
        soma::Log::Warning("{},该消息ID错误！请检查！", Owner().Name());
    if (!code.empty())
        NodeManager::Instance().RegistListener(code, *this);
}

void WaitMessageNode::UnBind() {
    // Existing may give null, in which case there is no listener to remove.
    if (NodeManager* manager = NodeManager::Existing())
        manager->RemoveListener(NodeMessageCode, *this);
}

void WaitMessageNode::Check(const Any& data) {
    Condition::Check(data);
    // The |= keeps a success already set when a later message carries a datum.
    isSuccess |= !data;
}

void WaitMessageNodeByString::Check(const Any& data) {
    // Calls Condition::Check and not WaitMessageNode::Check, whose rule would let a message
    // without a datum succeed whatever CheckValue holds.
    Condition::Check(data);
    isSuccess |= isOnEnter && data.ToString() == CheckValue;
}

void WaitMessageNodeByString::Describe(Fields& fields) {
    fields.Add("CheckValue", CheckValue);
    WaitMessageNode::Describe(fields);
}

void WaitTrigger::Check(const Any& data) {
    Condition::Check(data);
    Complete();
}

} // namespace soma::flow
