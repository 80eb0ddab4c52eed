/*
 * Turns up to two values held as text into typed data and sends them over the bus when the node is
 * entered. Each text is parsed according to its kind, then packed into a MessageData whose shape
 * depends on what is present. Receivers match that exact type, so a change of shape here must be
 * matched there.
 */
#include "flow/messages/SendMessageToCenter.h"

#include "engine/core/Log.h"
#include "framework/bus/MessageData.h"

namespace soma::flow {

namespace {

template <class T>
Any Parsed(const std::string& text) {
    T value{};
    const auto read = Field("Value", value).Read(text);
    if (!read)
        soma::Log::Error("{}", read.error());
    return read ? Any(value) : Any();
}

// The values arrive as Any, so one value gives MessageData<Any>, or MessageData<Any, Action<>>
// when there is a completion to run.
template <class... Values>
Any Payload(const Action<>& completion, Values... values) {
    return completion ? Any(MessageData<Values..., Action<>>{values..., completion})
                      : Any(MessageData<Values...>{values...});
}

} // namespace

const std::type_info* SendMessageData::GetDataType() const {
    // The order must follow MessageDataType, whose number is the index: Float is 2 and gives
    // typeid(float).
    const std::array types{&typeid(std::string), &typeid(int), &typeid(float), &typeid(bool)};
    const auto index = static_cast<std::size_t>(Type);
    return index < types.size() ? types[index] : nullptr;
}

Any SendMessageData::GetDataValue() const {
    // An empty text takes the String branch, so an unset Int is not reported as a parse error.
    switch (Value.empty() ? MessageDataType::String : Type) {
    case MessageDataType::String:
        return Value;
    case MessageDataType::Int:
        return Parsed<int>(Value);
    case MessageDataType::Float:
        return Parsed<float>(Value);
    case MessageDataType::Bool:
        return Parsed<bool>(Value);
    }
    return {};
}

void SendMessageData::Describe(Fields& fields) {
    fields.Add("Type", Type);
    fields.Add("Value", Value);
}

void SendMessageToCenter::OnEnter() {
    if (MessageCode::RefuseNone(NodeMessageCode))
        return;
    const Any first = Data1 ? Data1->GetDataValue() : Any();
    const Any second = Data2 ? Data2->GetDataValue() : Any();
    const Action<> completion = Completion();
    ManagerCenter::Dispatch(AreaCode, NodeMessageCode,
                            second.ToString().empty() ? Payload(completion, first)
                                                      : Payload(completion, first, second));
}

void SendMessageToCenter::Describe(Fields& fields) {
    fields.Add("AreaCode", AreaCode);
    DescribeChoice(fields);
    fields.Add("Data1", Data1);
    fields.Add("Data2", Data2);
    ActionNode::Describe(fields);
}

} // namespace soma::flow
