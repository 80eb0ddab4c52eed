#pragma once

#include <typeinfo>

#include "flow/messages/MessageNodes.h"
#include "framework/bus/ManagerCenter.h"

namespace soma::flow {

/// A value as text, with the type that it is sent as.
struct SendMessageData {
    enum class MessageDataType { String, Int, Float, Bool };

    MessageDataType Type = MessageDataType::String;
    std::string Value;

    /// Null for an unknown kind.
    const std::type_info* GetDataType() const;
    /// An empty text stays one, whatever the kind. A text that does not parse is logged and gives nothing.
    Any GetDataValue() const;
    void Describe(Fields& fields);
};

/// Sends one or two values on the bus; with `IsWait` also an action, and it completes when the receiver runs that.
class SendMessageToCenter : public ActionNode, public MessageChoice {
public:
    soma::AreaCode AreaCode = soma::AreaCode::UI;
    std::optional<SendMessageData> Data1, Data2;

    void OnEnter() override;
    void Describe(Fields& fields) override;
};

} // namespace soma::flow
