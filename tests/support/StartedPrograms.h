#pragma once

#include "engine/io/ChildProcess.h"

namespace soma::test {

/// While it lives no program is started, and no link or folder opened: the commands are noted instead.
class StartedPrograms {
public:
    StartedPrograms() {
        ChildProcess::StandIn = [this](const ChildProcess::Command& command) {
            commands.push_back(command);
            return answer;
        };
    }
    StartedPrograms(const StartedPrograms&) = delete;
    ~StartedPrograms() { ChildProcess::StandIn = std::move(mEarlier); }

    std::vector<ChildProcess::Command> commands;
    /// A failure stands for a program that cannot be started.
    Result<ChildProcess::Outcome> answer;

private:
    decltype(ChildProcess::StandIn) mEarlier = ChildProcess::StandIn;
};

} // namespace soma::test
