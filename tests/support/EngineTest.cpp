/*
 * Steps the engine frame by frame for a test and records what it logs. Pass counts simulated time,
 * while RunUntil, and Finish through it, wait for a condition.
 */
#include "support/EngineTest.h"

#include "engine/core/Clock.h"

namespace soma::test {

LogCapture::LogCapture() {
    Log::ShowInfo(true);
    Log::OnLine().Add(this, [this](const LogLine& line) { mLines.push_back(line); });
}

std::vector<std::string> LogCapture::Lines(LogKind kind) const {
    std::vector<std::string> texts;
    for (const LogLine& line : mLines)
        if (line.kind == kind)
            texts.push_back(line.text);
    return texts;
}

bool LogCapture::Contains(std::string_view part) const {
    return std::ranges::any_of(mLines, [&](const LogLine& line) { return line.text.contains(part); });
}

EngineTest::EngineTest(Display display, Size size) : app({.display = display, .size = size, .fixedStep = Step}) {}

EngineTest::~EngineTest() {
    // The starting count is taken after `app` is built, and this runs before `app` is destroyed,
    // so exceptions caught in its start or its end do not count.
    EXPECT_EQ(Log::CaughtExceptionCount() - mExceptionsBefore, expectedExceptions);
}

void EngineTest::Frames(int count) {
    while (count-- > 0)
        app.Frame();
}

void EngineTest::Pass(float seconds) {
    // Rounds, as a thirtieth has no exact float: half a second is 15 frames, and 0.01 seconds is
    // none.
    Frames(static_cast<int>(std::lround(seconds / Step)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition) {
    const double deadline = Clock::RealTime() + 60;
    // Tested before the first frame, so a condition that already holds runs none.
    while (!condition()) {
        if (Clock::RealTime() > deadline)
            return false;
        app.Frame();
    }
    return true;
}

void EngineTest::Finish(Routine routine) {
    const Object owner;
    const RoutineHandle running = Routines::Start(owner, std::move(routine));
    EXPECT_TRUE(RunUntil([&] { return !running.IsRunning(); })) << "the routine did not end";
}

} // namespace soma::test
