#pragma once

#include <CLI/CLI.hpp>
#include <functional>

#include "engine/core/Result.h"

namespace soma {

/// Parses the command line and then does the work. Gives the exit code: 0 when done or asked for help, 1 when the work
/// failed, which is printed after the program's name, and 2 for bad usage.
inline int ParseAndRun(CLI::App& app, int argc, char** argv, const std::function<Result<>()>& work) {
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? 0 : 2;
    }
    Result<> done;
    try {
        done = work();
    } catch (const std::exception& error) {
        done = Fail("{}", error.what());
    }
    if (!done)
        fmt::print(stderr, "{}: {}\n", app.get_name(), done.error());
    return done ? 0 : 1;
}

} // namespace soma
