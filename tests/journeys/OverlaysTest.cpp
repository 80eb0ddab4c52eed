/*
 * Drives the debugger window of the "overlays" scene through scripted clicks and reads back its
 * texts, colours and quality level. The fixture starts the scene in its constructor, so each test
 * begins with a fresh window and opens it by tapping the frame-rate button, which also takes the
 * colour of the gravest line in the console.
 */
#include "engine/app/QualityLevels.h"
#include "engine/canvas/text/Text.h"
#include "engine/scene/World.h"
#include "support/Journey.h"

namespace soma::test {
namespace {

struct Overlays : Journey {
    Overlays() {
        Start({"dev", "overlays"});
        Run("frames 2");
    }

    /// Its caption follows the real frame rate, so it has no fixed name.
    static Text& FrameRateButton() { return *World::Find("DEBUGGER/Content")->GetInChildren<Text>(); }
    void ClickFrameRateButton() {
        const Vec2 middle = FrameRateButton().Transform().ScreenRect().Center();
        // The tap counts y from the other edge of a view 720 high: a middle at y = 700 is tapped
        // at 20.
        Run(fmt::format("tap {:.0f} {:.0f} \n frames 3", middle.x, 720 - middle.y));
    }
};

TEST_F(Overlays, TheConsoleCountsLinesAndClearResetsIt) {
    ExpectError("这是一条错误");
    ClickFrameRateButton();
    Run("click LogWarning \n frames 2");
    EXPECT_TRUE(IsVisible("Warning [1]"));
    EXPECT_EQ(FrameRateButton().color, colors::Yellow);

    // Clicking the warning counter filters warnings out, so only the error's line is left to see.
    Run("click LogError \n click Warning [1] \n frames 2");
    EXPECT_EQ(FrameRateButton().color, colors::Red);
    EXPECT_TRUE(IsVisible("这是一条错误"));
    EXPECT_FALSE(IsVisible("这是一条警告"));
    Shot("overlays-console");

    Run("click Clear \n frames 2");
    EXPECT_TRUE(IsVisible("Warning [0]"));
    EXPECT_FALSE(IsVisible("这是一条错误"));
    EXPECT_EQ(FrameRateButton().color, colors::White);
}

TEST_F(Overlays, TheTabsActAndTheWindowFoldsAndHides) {
    ClickFrameRateButton();
    for (const char* tab : {"Memory", "System", "Screen", "Environment", "Quality"})
        Run(fmt::format("click {0} \n until {0} Information", tab));
    const int level = QualityLevels::Current();
    Run("click 降低一级图形质量 \n frames 1");
    EXPECT_EQ(QualityLevels::Current(), level - 1);

    ClickFrameRateButton();
    Run("gone Quality \n key ctrl+d \n gone DEBUGGER \n key ctrl+d \n until DEBUGGER");
}

} // namespace
} // namespace soma::test
