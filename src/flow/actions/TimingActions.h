#pragma once

#include "flow/core/MonoBaseNode.h"

namespace soma::flow {

class Log : public ActionNode {
public:
    std::string LogContent;

    void OnEnter() override;
    void Describe(Fields& fields) override;
};

class Delay : public ActionNode {
public:
    float delayTime = 0;

    NodeState OnRun() override;
    void OnReset() override;
    void OnStop() override;
    void Describe(Fields& fields) override;

private:
    double m_timer = 0;
    /// A decorator may run this node a second time in a frame.
    std::int64_t mCountedFrame = -1;
};

} // namespace soma::flow
