/*
 * Holds two small nodes: one writes a line and completes on entry, the other adds up frame times
 * until its delay has passed.
 */
#include "flow/actions/TimingActions.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace soma::flow {

void Log::OnEnter() {
    soma::Log::Info("{}", LogContent);
    Complete();
}

void Log::Describe(Fields& fields) {
    fields.Add("LogContent", LogContent);
    ActionNode::Describe(fields);
}

NodeState Delay::OnRun() {
    // Adds each frame's time once, however often the node runs in it. With a delay of 0.05 and
    // frames of 0.02, the third frame completes it at 0.06.
    if (std::exchange(mCountedFrame, Clock::FrameNumber()) != Clock::FrameNumber())
        m_timer += Clock::Delta();
    return m_timer >= delayTime ? NodeState::COMPLETE : NodeState::RUNNING;
}

void Delay::OnReset() {
    ActionNode::OnReset();
    m_timer = 0;
}

void Delay::OnStop() {
    soma::Log::Info("Delay Stopped!!!");
    ActionNode::OnStop();
    // A full timer makes any later run complete at once, until a reset empties it.
    m_timer = delayTime;
}

void Delay::Describe(Fields& fields) {
    fields.Add("delayTime", delayTime);
    ActionNode::Describe(fields);
}

} // namespace soma::flow
