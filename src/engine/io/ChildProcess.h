#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Result.h"
#include "engine/core/Routine.h"

namespace soma {

/// Starts other programs. No shell takes part, so an argument is never more than an argument.
class ChildProcess {
public:
    /// The program, found on PATH unless its name has a "/", and then its arguments.
    using Command = std::vector<std::string>;

    struct Outcome {
        /// 128 and the signal's number for a program that a signal ended.
        int exitCode = 0;
        std::string output;
    };

    /// The program goes on by itself, also after this one has ended. Fails if it cannot be started.
    [[nodiscard]] static Result<> Start(const Command& command);
    /// Frames go on until the program has ended. It is killed if its waiter is stopped.
    static Task<Result<Outcome>> Run(Command command);

    /// While this is set nothing is started, and it answers in the program's place: for runs that nobody watches.
    static inline std::function<Result<Outcome>(const Command&)> StandIn;
};

/// Hands things to the desktop's own programs.
class Desktop {
public:
    /// Only http and https links: they come from model folders, and another scheme could start anything.
    [[nodiscard]] static Result<> OpenLink(const std::string& address);
    /// In the file manager.
    [[nodiscard]] static Result<> OpenFolder(const std::string& path);
};

} // namespace soma
