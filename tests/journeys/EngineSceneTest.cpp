/*
 * Drives a scene through scripted input and judges it by the text of named elements and by how
 * much the picture changes. The fixture starts the scene and lets it settle before each test body,
 * so the tests share no state. Within a test, the steps build on each other.
 */
#include "support/Journey.h"

namespace soma::test {
namespace {

class EngineSceneJourney : public Journey {
protected:
    EngineSceneJourney() {
        Start({"dev", "engine"});
        Run("settle");
    }

    std::string StatusAfter(std::string_view steps) {
        Run(steps);
        return TextOf("Status");
    }
    void DragBy(std::string_view name, Vec2 distance) { Driver().hand.Drag(Where(name), Where(name) + distance, 6); }
};

TEST_F(EngineSceneJourney, EveryControlAnswers) {
    // The rows run in this order in one session, and some rest on what came before: the click on
    // Locked must leave Save's message standing, and the second click on Hide turns true back to
    // false.
    const std::pair<const char*, const char*> cases[] = {
        {"click Save", "Save: click"},
        {"click Locked", "Save: click"},
        {"click Muscles", "Muscles: true"},
        {"click LeftEye", "LeftEye: true"},
        {"click Hide", "Hide: true"},
        {"click Hide", "Hide: false"},
        {"click Blue", "Blue: true"},
        {"click View \n click Item 2", "View: 2"},
        {"click Name \n compose shi wang \n type 视网膜 \n key backspace \n key return", "Name: 视网"},
        {"click Notes \n type 角膜 \n key return \n type 虹膜 \n key escape", "Notes: 角膜 / 虹膜"},
        {"hover Rows \n wheel -10 \n settle \n click Row 25", "Row 25: click"},
    };
    for (const auto& [steps, status] : cases)
        EXPECT_EQ(StatusAfter(steps), status) << steps;

    DragBy("Zoom", {300, 0});
    EXPECT_EQ(TextOf("Status"), "Zoom: 1.50");
    DragBy("Rows/Scrollbar Vertical/Handle Area/Handle", {0, 380});
    EXPECT_EQ(TextOf("Row 2223"), "第 2223 行");
    Shot("controls");
}

TEST_F(EngineSceneJourney, ThePackedModelIsPickedTurnedAndRenamed) {
    const Picture before = Shot("opened");
    Run("tap 640 360");
    // This name is the reference for the rest: turning the model must not change it, and the text
    // typed after the End key must be appended to it.
    const std::string picked = TextOf("PartName");
    EXPECT_NE(picked, "眼");

    Run("drag 640 360 760 300 4 \n move 640 100 \n settle");
    EXPECT_GT(ChangedShare(before, Shot("turned")), 0.08f);
    EXPECT_EQ(TextOf("PartName"), picked);

    Run("click Rename \n key end \n type 模型 \n click Confirm \n gone Confirm");
    EXPECT_EQ(TextOf("PartName"), picked + "模型");
}

TEST_F(EngineSceneJourney, SurvivesTheMonkey) {
    Run("monkey 1 30");
}

} // namespace
} // namespace soma::test
