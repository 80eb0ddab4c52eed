/*
 * Node messages sent over the bus arrive in `NodeControllor::Excute`, which unpacks the id and any
 * datum and passes them to `NodeManager::Dispatch`. Creating the area's manager is what binds the
 * controller to its event.
 */
#include "flow/core/NodeControllor.h"

#include "engine/core/Log.h"
#include "flow/core/NodeManager.h"
#include "framework/bus/MessageData.h"
#include "ui/pointer/UIEventListener.h"

namespace soma::flow {

void NodeModuleManager::OnCreate() {
    NodeControllor::Instance().OnInit();
}

void NodeControllor::Excute(std::string_view eventCode, const Any& message) {
    if (eventCode != NodeEventCode::NODE_SEND_MSSAGE || !message)
        return;
    soma::Log::Info("{0},{0}", message.ToString());
    // The payload's type decides: a `MessageData<Any, Any>` of "door" and 3 reaches the listeners
    // of "door" with 3, the other two forms without a datum. Any other type is only logged.
    if (const auto* id = message.As<std::string>())
        NodeManager::Instance().Dispatch(*id);
    else if (const auto* plain = message.As<MessageData<Any>>())
        NodeManager::Instance().Dispatch(plain->Arg1.ToString());
    else if (const auto* withDatum = message.As<MessageData<Any, Any>>())
        NodeManager::Instance().Dispatch(withDatum->Arg1.ToString(), withDatum->Arg2);
}

void NodeControllor::Disabled() {
    UnBind();
    Dispose();
}

void TestNode::FirstFrame() {
    UIEventListener::AddListener(&Owner(), EventTriggerType::OnClick, [] {
        ManagerCenter::Dispatch(AreaCode::NODE, NodeEventCode::NODE_SEND_MSSAGE, "TEST");
    });
}

} // namespace soma::flow
