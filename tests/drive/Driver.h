#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "drive/Hand.h"
#include "drive/StandInHost.h"
#include "engine/core/Result.h"
#include "support/StartedPrograms.h"

namespace soma::drive {

/// Works a running application as a user would, one step a line; `Steps.cpp` has the table of steps.
class Driver {
public:
    /// The length of a frame for an application that is driven.
    static constexpr float FrameSeconds = 1.f / 30;

    explicit Driver(Application& application) : hand(application) {}

    /// Gives what the step prints, each line with its line end. Blank lines and comments do nothing.
    Result<std::string> Step(std::string_view line);
    /// Ends at the first step that fails.
    Result<std::string> Run(std::string_view script);

    void Frames(int count = 1);
    /// The longest frame in wall milliseconds since the last call, or since the start; starts counting again.
    double TakeLongestFrame();
    /// Runs frames until loads have ended and the picture has stood still for a moment.
    Result<> Settle();
    /// Runs frames until `condition` holds. False if patience runs out first, or the application quits.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition);
    /// Moves the mouse to where a press would reach the object, late enough that it would be no double click.
    Result<> Hover(std::string_view name);
    Result<> Click(std::string_view name);

    Hand hand;
    StandInHost host;
    /// A driven application opens no browser and starts no program; here is what it tried.
    test::StartedPrograms programs;
    /// A wait is given up once nothing has loaded for this many real seconds and for half a minute of frames.
    double patience = 15;
};

} // namespace soma::drive
