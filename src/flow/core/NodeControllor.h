#pragma once

#include <array>

#include "framework/bus/ControlBase.h"
#include "framework/bus/ManageBase.h"

namespace soma::flow {

struct NodeEventCode {
    /// The payload is the node message's id, or a `MessageData<Any>` or `MessageData<Any, Any>` of id and datum.
    static constexpr std::string_view NODE_SEND_MSSAGE = "NODE_SEND_MSSAGE";
    static constexpr std::array All{NODE_SEND_MSSAGE};
};

/// The manager of the area `NODE`.
class NodeModuleManager : public AreaManager<NodeModuleManager> {
public:
    static constexpr std::string_view MonoSingletonPath = "[模块管理器]/NodeModuleManager";

    void OnCreate() override;
};

/// Turns messages on the bus into node messages.
class NodeControllor : public MonoSingleton<NodeControllor, ControlBase<NodeModuleManager>> {
public:
    static constexpr std::string_view MonoSingletonPath = "[控制器]/NodeControllor";

    void OnInit() override { Bind(NodeEventCode::All); }
    void Excute(std::string_view eventCode, const Any& message) override;

protected:
    void Disabled() override;
};

/// A click on its object sends the node message "TEST".
class TestNode : public Component {
protected:
    void FirstFrame() override;
};

} // namespace soma::flow
