#pragma once

#include "engine/io/ChildProcess.h"

#include <deque>

namespace soma::test {

/// While it lives no program is started, and no link or folder opened: the commands are noted instead.
class StartedPrograms {
public:
    StartedPrograms() {
        ChildProcess::StandIn = [this](const ChildProcess::Command& command) {
            commands.push_back(command);
            if (dialogAnswers.empty() || command.front() != "zenity")
                return answer;
            const std::string path = std::move(dialogAnswers.front());
            dialogAnswers.pop_front();
            return Result<ChildProcess::Outcome>({path.empty() ? 1 : 0, path + '\n'});
        };
    }
    StartedPrograms(const StartedPrograms&) = delete;
    ~StartedPrograms() { ChildProcess::StandIn = std::move(mEarlier); }

    std::vector<ChildProcess::Command> commands;
    /// A failure stands for a program that cannot be started.
    Result<ChildProcess::Outcome> answer;
    /// What the next file dialogs give; an empty path cancels one.
    std::deque<std::string> dialogAnswers;

private:
    decltype(ChildProcess::StandIn) mEarlier = ChildProcess::StandIn;
};

} // namespace soma::test
