#include "FrameworkTest.h"
#include "framework/overlays/Cheats.h"
#include "framework/overlays/Console.h"
#include "framework/overlays/FPSCalc.h"

namespace soma::test {
namespace {

using Overlays = FrameworkTest;

TEST_F(Overlays, ACheatKeepsItsFirstHandler) {
    Cheats& cheats = Cheats::Instance();
    EXPECT_EQ(cheats.ExecuteCheat("echo"), "***unknown command***");
    EXPECT_TRUE(cheats.RegistCheat("echo", [](const auto& values) { return values.at(0); }));
    EXPECT_FALSE(cheats.RegistCheat("echo", [](const auto&) { return "second"; }));
    EXPECT_EQ(cheats.ExecuteCheat("echo", {"first"}), "first");
}

TEST_F(Overlays, AFrameRateOnABoundaryTakesTheWorseColour) {
    EXPECT_EQ(FPSCalc::ColorOf(30), colors::Yellow);
    EXPECT_EQ(FPSCalc::ColorOf(15), colors::Red);
}

} // namespace
} // namespace soma::test
