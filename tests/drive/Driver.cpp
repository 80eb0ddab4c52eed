/*
 * Carries out a script line by line on a running application and waits for it where needed. Run
 * hands each line to Step, which strips the comment, refuses to go on after the application has
 * quit and puts the line in front of an error. Waiting is built on RunUntil, which runs frames
 * through the hand until a condition holds or patience is over.
 */
#include "drive/Driver.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "drive/Sight.h"
#include "drive/Steps.h"
#include "engine/core/Clock.h"
#include "engine/core/Strings.h"
#include "engine/core/Threads.h"
#include "engine/render/FrameRenderer.h"

namespace soma::drive {
namespace {

/// Longer than the pauses within a window's animation, shorter than a caret's blink.
constexpr int StillFrames = 12;
constexpr int FramesOfPatience = 900;
/// In real seconds, for a load that never ends.
constexpr double LongestWait = 300;

/// A comment begins with a "#" that opens the line or stands alone, so that names and typed texts may hold one.
std::string_view WithoutComment(std::string_view line) {
    line = strings::Trim(line);
    // "Click A#2 # the second" becomes "Click A#2": only a "#" with a space on both sides cuts the
    // line.
    return line.starts_with('#') ? "" : strings::Trim(line.substr(0, line.find(" # ")));
}

} // namespace

Result<std::string> Driver::Step(std::string_view line) {
    line = WithoutComment(line);
    if (line.empty())
        return {};
    // Checked before the step, so a step that itself ends the application can still succeed.
    if (const auto code = Application::ExitCode())
        return Fail("{}: the application has quit with code {}", line, *code);
    auto printed = RunStep(*this, line);
    if (!printed)
        return Fail("{}: {}", line, printed.error());
    return printed;
}

Result<std::string> Driver::Run(std::string_view script) {
    std::string printed;
    for (const std::string& line : strings::Split(script, '\n')) {
        const auto step = Step(line);
        if (!step)
            return step;
        printed += *step;
    }
    return printed;
}

void Driver::Frames(int count) {
    while (count-- > 0 && !Application::ExitCode())
        hand.Frame();
}

double Driver::TakeLongestFrame() {
    return hand.TakeLongestFrame();
}

bool Driver::RunUntil(const std::function<bool()>& condition) {
    const double start = Clock::RealTime();
    double lastLoad = start;
    for (int quietFrames = 0; !condition(); ++quietFrames) {
        const double now = Clock::RealTime();
        if (LoadingScope::IsAnyOpen()) {
            lastLoad = now;
            quietFrames = 0;
        }
        const bool overdue = quietFrames >= FramesOfPatience;
        // Both limits must be passed: a fast machine runs 900 frames in little real time, and a
        // slow one may use up the seconds in a few frames.
        if ((overdue && now - lastLoad >= patience) || now - start > LongestWait || Application::ExitCode())
            return false;
        // Only another thread can help now: leave it the processor.
        if (overdue || lastLoad == now)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Frames();
    }
    return true;
}

Result<> Driver::Settle() {
    // The first check comes before any frame and brings this to 0, so twelve more frames have to
    // be still.
    int still = -1;
    const auto isSettled = [&] {
        const bool resting = !LoadingScope::IsAnyOpen() && FrameRenderer::Current().IsSettled();
        still = resting ? still + 1 : 0;
        // An application that has quit counts as settled, since no frame would follow.
        return still >= StillFrames || Application::ExitCode();
    };
    if (!RunUntil(isSettled))
        return Fail("{}", LoadingScope::IsAnyOpen() ? "a load does not end" : "the picture keeps changing");
    return {};
}

Result<> Driver::Hover(std::string_view name) {
    // This may run frames in which the object moves, so its place is looked up afterwards.
    hand.OutwaitDoubleClick();
    const auto point = sight::ClickPoint(name);
    if (!point)
        return Fail(point);
    hand.Move(*point);
    return {};
}

Result<> Driver::Click(std::string_view name) {
    const auto hovered = Hover(name);
    if (hovered) {
        hand.Press();
        hand.Release();
    }
    return hovered;
}

} // namespace soma::drive
