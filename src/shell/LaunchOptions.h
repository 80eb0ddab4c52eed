#pragma once

#include <string>

#include "engine/core/Math.h"
#include "shell/Build.h"

namespace soma {

/// What the command line asked for. A text that was not given is empty.
struct LaunchOptions {
    std::string build{Build::Default};
    /// The player's model folder or address, or the developer scene's name.
    std::string argument;
    Size size{1280, 720};
    bool log = false;
    std::string home;
    std::string server;
    std::string library;
    /// A device's number or a video file.
    std::string camera;

    /// Those that the running application was started with.
    static LaunchOptions& Current() {
        static LaunchOptions current;
        return current;
    }
};

} // namespace soma
