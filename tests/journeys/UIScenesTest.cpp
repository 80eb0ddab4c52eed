/*
 * Drives three developer scenes with keys, clicks and typed text, and checks what they show
 * afterwards: which views exist, what bound texts hold and how many children a loaded model's root
 * has. Each test starts its own scene, and inside a test the steps build on one another, so their
 * order matters.
 */
#include "engine/canvas/text/Text.h"
#include "engine/scene/World.h"
#include "support/Journey.h"

namespace soma::test {
namespace {

using UISceneJourney = Journey;

TEST_F(UISceneJourney, TheWorldSceneWalksItsBackStack) {
    Start({"dev", "world-ui"});
    // Joins the names of the views that are found, so one comparison proves both that the expected
    // view is there and that the other two are not. An empty result means that none is left.
    const auto after = [this](const std::string& step) {
        Run(step + "\n frames 30");
        std::string shown;
        for (const char* view : {"TestWorldUI", "TestWorldUI2", "TestWorldUIBack"})
            shown += World::Find(view) ? view : "";
        return shown;
    };
    EXPECT_EQ(after("key 1"), "TestWorldUI");
    Shot("first");
    EXPECT_EQ(after("click Button2"), "TestWorldUI2");
    EXPECT_EQ(after("click Button2"), "TestWorldUIBack");
    EXPECT_EQ(after("click Button_Back"), "TestWorldUI2");
    EXPECT_EQ(after("click Button1"), "TestWorldUI");
    EXPECT_EQ(after("key 2"), "TestWorldUI");
    EXPECT_EQ(after("click Button1"), "");
    EXPECT_EQ(after("key 1"), "TestWorldUI");
    EXPECT_EQ(after("key space"), "");
}

TEST_F(UISceneJourney, TheBindingSceneFollowsItsViewModels) {
    Start({"dev", "binding"});
    const auto rows = [] {
        std::vector<std::string> texts;
        for (const Text* text : World::Find("Rows")->GetAllInChildren<Text>())
            texts.push_back(text->text);
        return texts;
    };
    Run("settle \n click InputField \n type 角膜");
    EXPECT_EQ(TextOf("NameText"), "角膜");
    // Of three rows added, 2 and 3 remain: removing takes the older row, and its number is not
    // given out again.
    Run("click Button_remove \n click Button_add \n click Button_add \n click Button_remove \n click Button_add");
    EXPECT_THAT(rows(), testing::ElementsAre("new button 2", "new button 3"));
    Shot("rows");

    Run("key 3");
    EXPECT_EQ(World::Find("MVVMTestWindow")->Get<Graphic>()->color, colors::Yellow);
    EXPECT_EQ(World::Find("NameText")->Get<Text>()->fontSize, 11);
}

TEST_F(UISceneJourney, TheLoadSceneShowsEveryPartOfItsModel) {
    Start({"dev", "model-load"});
    Run("until SuperiorRectus \n settle");
    EXPECT_EQ(World::Find("Root")->ChildCount(), 12);
    Shot("muscles");
}

} // namespace
} // namespace soma::test
