#include "anatomy/panels/playback/ThumbListController.h"
#include "engine/app/Window.h"
#include "engine/assets/Builtin.h"
#include "support/ViewerJourney.h"
#include "ui/UIEventCode.h"
#include "ui/managers/UIManager.h"

namespace soma::test {
namespace {

using namespace anatomy;

class ViewerLayout : public ViewerJourney {
protected:
    /// At every supported size each of them is whole on the screen, and clear of the others.
    void ExpectApart(const std::vector<std::string>& windows, std::string_view shot) {
        for (const Size& size : {Size{1280, 720}, Size{3840, 2160}, Size{720, 1280}}) {
            SCOPED_TRACE(fmt::format("{} x {}", size.x, size.y));
            Run(fmt::format("resize {} {} \n frames 3", size.x, size.y));
            Shot(fmt::format("{}-{}", shot, size.x));
            for (std::size_t i = 0; i < windows.size(); ++i) {
                const Rect rect = RectOf(windows[i]);
                EXPECT_TRUE(rect.min.x >= 0 && rect.min.y >= 0 && rect.max.x <= size.x && rect.max.y <= size.y)
                    << windows[i];
                for (std::size_t j = 0; j < i; ++j)
                    EXPECT_FALSE(Overlap(rect, RectOf(windows[j]))) << windows[i] << " and " << windows[j];
            }
        }
    }

private:
    static Rect RectOf(const std::string& name) { return RectTransform::Of(*Handle(World::Find(name))).ScreenRect(); }
    static bool Overlap(const Rect& a, const Rect& b) {
        return glm::all(glm::lessThan(glm::max(a.min, b.min), glm::min(a.max, b.max)));
    }
};

TEST_F(ViewerLayout, NoWindowCoversAnotherAtAnySize) {
    Open();
    Run("click Sclera \n click NameCN \n click Toggle_标识 \n settle");
    EXPECT_FALSE(IsVisible("ContentTextArea")) << "the menu takes the summary's place";
    ExpectApart({"AnatomyModelButton", "Toggle_界面", "Button_画笔", "AnatomyToolBar/Frame", "MobileTreeMenuPanel",
                 "BottomPanel/Scroll View", "ButtonPanel", "NamePanel", "ToolOpener"},
                "marks");
    Run("click Toggle_标识 \n click NameCN \n settle");
    ExpectApart({"InfoPanel", "ToolOpener", "BottomPanel/Scroll View", "ButtonPanel", "NamePanel"}, "summary");

    Run("click Toggle_link Pupil \n settle \n click Toggle_动画 \n frames 10 \n click Button_Pause");
    EXPECT_FALSE(IsVisible("Toggle_拆解")) << "this kind has no part operations";
    ExpectApart({"AnatomyModelButton", "AnatomyToolBar/Frame", "AnimationPlayPanel", "AnimationHeartPlayPanel/Frame",
                 "BottomPanel/Scroll View", "NamePanel"},
                "seek");
}

TEST_F(ViewerLayout, TheTopBarMaximisesRestoresAndQuits) {
    Open();
    ShowWindow("AnatomyTopBar");
    Run("frames 2 \n tap 500 20 \n tap 500 20 \n frames 30");
    Shot("top-bar");
    EXPECT_TRUE(Window::IsMaximized());
    EXPECT_TRUE(World::Find("Button_Win") && !World::Find("Button_Max"));
    EXPECT_FALSE(IsVisible("Button_Win") || IsVisible("Button_Min"));
    Run("tap 500 20 \n tap 500 20 \n frames 2");
    EXPECT_FALSE(Window::IsMaximized());
    Handle(World::Find("AnatomyTopBar"))->FindDescendant("Button_Close")->Get<Button>()->OnClick();
    EXPECT_EQ(Application::ExitCode(), 0);
}

TEST_F(ViewerLayout, TheThumbnailGridHidesTheCellThatHasNoRecord) {
    Open();
    SceneObject& view = SceneObject::Create("Grid", UIManager::Instance().CanvasObject());
    SceneObject& content = SceneObject::Create("Content", &view);
    RectTransform::Of(view);
    RectTransform::Of(content).SetAnchor(Anchor::TopStretch);
    view.SetActive(false);
    auto& list = view.Add<RecyclingList>();
    *Fields(list).Find("content")->As<Handle<RectTransform>>() = RectTransform::Of(content);
    view.SetActive(true);

    ThumbListController grid(list, Builtin::Load<Template>("ThumbRow"));
    std::string picked;
    grid.ButtonClickEvent = [&picked](const Any& record) { picked = record.Get<ThumbData>()->Id; };
    for (const char* id : {"a", "b", "c"})
        grid.LoadData({std::make_shared<ThumbData>(ThumbData{id, id, "", "model/small_preview.png", ""})});
    Run("settle \n click Cell 2 to 3/Left");
    Shot("grid");
    EXPECT_EQ(picked, "c");
    EXPECT_EQ(list.Cells().size(), 2u);
    EXPECT_TRUE(IsVisible("Cell 0 to 1/Right"));
    EXPECT_FALSE(IsVisible("Cell 2 to 3/Right"));
}

} // namespace
} // namespace soma::test
