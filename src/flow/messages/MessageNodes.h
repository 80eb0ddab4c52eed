#pragma once

#include "flow/core/MonoBaseNode.h"

namespace soma::flow {

struct MessageCode {
    static constexpr std::string_view NONE = "NONE";

    /// Empty, or "NONE" in any case.
    static bool IsNone(std::string_view code);
    /// The same, with the warning of a node that was to send it.
    static bool RefuseNone(std::string_view code);
};

/// A code, with where an editing tool found it.
struct MessageChoice {
    std::string NodeMessageCode;
    int NodeMessageCodeIndex = 0;
    std::string NodeMessageClass;
    int NodeMessageClassIndex = 0;

    void DescribeChoice(Fields& fields);
};

class MessageNodeBase : public Condition, public MessageChoice {
public:
    void Describe(Fields& fields) override;
};

class SendMessageNode : public MessageNodeBase {
public:
    Any MessageData;

    void OnEnter() override;
    NodeState OnRun() override { return nodeState; }
};

/// Completes on a message without a datum. One that comes before the node is entered is lost.
class WaitMessageNode : public MessageNodeBase, public IMessageNode {
public:
    void Bind(const std::string& code);
    void UnBind();
    void Excute(const Any& data) override { Check(data); }
    void Check(const Any& data) override;

protected:
    void Enabled() override { Bind(NodeMessageCode); }
    void Disabled() override { UnBind(); }
};

/// Completes on a message whose datum reads as `CheckValue`.
class WaitMessageNodeByString : public WaitMessageNode {
public:
    std::string CheckValue;

    void Check(const Any& data) override;
    void Describe(Fields& fields) override;
};

/// Completes when the scene's own code calls `Check`.
class WaitTrigger : public Condition {
public:
    void Check(const Any& data) override;
    NodeState OnRun() override { return nodeState; }
};

} // namespace soma::flow
