/*
 * Checks the overlays by their data rather than by what they draw: cheat commands and their
 * answers, the lines the debugger keeps, and the colour chosen for a frame rate.
 */
#include "FrameworkTest.h"
#include "framework/overlays/Cheats.h"
#include "framework/overlays/Console.h"
#include "framework/overlays/Debugger.h"
#include "framework/overlays/FPSCalc.h"

namespace soma::test {
namespace {

using Overlays = FrameworkTest;

TEST_F(Overlays, ACheatKeepsItsFirstHandlerAndItsHostIsOutOfSight) {
    Cheats& cheats = Cheats::Instance();
    EXPECT_EQ(cheats.ExecuteCheat("echo"), "***unknown command***");
    // Reads its first argument with at(), so it must be called with at least one, as below.
    EXPECT_TRUE(cheats.RegistCheat("echo", [](const auto& values) { return values.at(0); }));
    EXPECT_FALSE(cheats.RegistCheat("echo", [](const auto&) { return "second"; }));
    Frames(1);
    // Cheats still works after this, although a search by name does not find its host.
    EXPECT_FALSE(World::Find("Cheats"));
    EXPECT_EQ(cheats.ExecuteCheat("echo", {"first"}), "first");
}

TEST_F(Overlays, TheDebuggerKeepsOnlyTheNewestLines) {
    Debugger& debugger = SceneObject::Create("Debugger").Add<Debugger>();
    for (std::size_t line = 0; line < Debugger::MostLines + 3; ++line)
        Log::Info("line {}", line);
    Frames(1);
    const auto kept = debugger.Messages();
    // Stops the test here if nothing was kept, since front() and back() need a line.
    ASSERT_EQ(kept.size(), Debugger::MostLines);
    EXPECT_EQ(kept.front(), "line 3");
    EXPECT_EQ(kept.back(), fmt::format("line {}", Debugger::MostLines + 2));
}

TEST_F(Overlays, AFrameRateOnABoundaryTakesTheWorseColour) {
    EXPECT_EQ(FPSCalc::ColorOf(30), colors::Yellow);
    EXPECT_EQ(FPSCalc::ColorOf(15), colors::Red);
}

} // namespace
} // namespace soma::test
