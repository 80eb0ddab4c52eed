/*
 * Drives the running "dev windows" scene through scripted clicks, drags and frame counts, then
 * checks the scene objects, pixels and shared state that result. The fixture starts the scene and
 * waits for its main bar, so a test begins with the bar up. Script strings passed to Run advance
 * the frames, while direct calls such as ShowWindow act between them. That is why most checks
 * follow a "frames", "settle" or "gone" step. Message box actions write into one string of the
 * fixture, which shows what ran and in which order.
 */
#include "camera/CameraManage.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/Clock.h"
#include "engine/render/FrameRenderer.h"
#include "framework/binding/ProgressViewModel.h"
#include "framework/binding/ViewModelBinder.h"
#include "framework/services/SimpleContext.h"
#include "support/Journey.h"
#include "ui/UIEventCode.h"
#include "ui/bars/UIGlobeVariable.h"
#include "ui/managers/UIMgr.h"

namespace soma::test {
namespace {

class WindowsJourney : public Journey {
protected:
    WindowsJourney() {
        Start({"dev", "windows"});
        Run("until BigBar \n settle");
    }

    // The result of the search is dereferenced, so the path must exist. Where an object may be
    // absent, the tests ask World::Find instead.
    static SceneObject& At(std::string_view path) { return *Handle(World::Find(path)); }
    /// The names of the active children.
    static std::vector<std::string> ChildrenOf(std::string_view path) {
        std::vector<std::string> names;
        for (const SceneObject* child : At(path).Children())
            if (child->IsActive())
                names.push_back(child->Name());
        return names;
    }
    void Tap(Vec2 point) { Run(fmt::format("frames 15 \n tap {} {} \n frames 2", point.x, point.y)); }
    // The centre of the screen rectangle goes through Hand::Flip first, because the tap command
    // does not take it as it stands. Points written for the script, such as `sky`, go to Tap
    // directly.
    void TapObject(SceneObject& object) { Tap(drive::Hand::Flip(RectTransform::Of(object).ScreenRect().Center())); }

    /// An action that notes its name in `ran`.
    Action<> Note(std::string name) {
        // Appends instead of assigning, so an answer that ran two actions would leave "yesno" and
        // fail the comparison.
        return {this, [this, name] { ran += name; }};
    }
    void Ask(Any data, Action<> action = {}) {
        ShowWindow("MessageBoxWinow", std::move(data), std::move(action));
        Run("frames 20");
    }
    /// Gives what the answer ran.
    std::string Answer(std::string_view button) {
        // The text is read after the box has gone and two more frames have passed, so an action
        // that runs during closing is counted too. The exchange empties `ran` for the next
        // question.
        Run(fmt::format("click {} \n gone MessageBoxWinow \n frames 2", button));
        return std::exchange(ran, {});
    }

    std::string ran;
};

TEST_F(WindowsJourney, EachDialogOpensAgainWithAllItsControlsAndFitsTheScreen) {
    struct Dialog {
        std::string opener, name, closer;
    };
    const Dialog dialogs[] = {{"OpenMessage", "MessageBoxWinow", "Button-取消"},
                              {"OpenAboutUsWindow", "AboutUsWindow", "Button_按钮关闭"},
                              {"OpenAboutUsWindow", "AboutUsWindow", "Button_窗口关闭"},
                              {"OpenHelpWindow", "HelpWindow", "Button_引导视频"},
                              {"OpenHelpWindow", "HelpWindow", "Button_关闭"},
                              {"OpenSystemSetWindow", "SystemSetWindow", "Button_close"}};
    // Each closes on Escape as well.
    std::vector<Dialog> closings(std::begin(dialogs), std::end(dialogs));
    // Adds one row for each opener, with an empty closer that stands for the Escape key. The
    // window name comes from the first row with that opener. Six button rows and four Escape rows
    // make ten closings, run at both screen sizes.
    for (const char* opener : {"OpenMessage", "OpenAboutUsWindow", "OpenHelpWindow", "OpenSystemSetWindow"})
        closings.push_back({opener, std::ranges::find(dialogs, opener, &Dialog::opener)->name, ""});
    for (const Vec2& screen : {Vec2(1280, 720), Vec2(720, 1280)}) {
        Run(fmt::format("resize {} {} \n frames 2", screen.x, screen.y));
        for (const auto& [opener, name, closer] : closings) {
            SCOPED_TRACE(name);
            Run(fmt::format("click {} \n frames 20", opener));
            EXPECT_EQ(At(name + "/Motion").Get<CanvasGroup>()->alpha, 1);
            const Rect frame = RectTransform::Of(*At(name).FindDescendant("Dialog")).ScreenRect();
            // The comparison is strict on both axes, so a dialog that merely touches the screen's
            // edge fails.
            EXPECT_TRUE(glm::all(glm::greaterThan(frame.min, Vec2(0)) && glm::lessThan(frame.max, screen)));
            // Only the centre of a control has to lie in the dialog, so its border may reach over
            // the edge.
            for (Control* control : At(name).GetAllInChildren<Control>())
                EXPECT_TRUE(frame.Contains(RectTransform::Of(control->Owner()).ScreenRect().Center()));
            const std::string close = closer.empty() ? "key escape" : "click " + closer;
            // The next pass clicks an opener again, so both the window and its ColliderBackground
            // have to be gone first.
            Run(fmt::format("{} \n gone {} \n gone ColliderBackground", close, name));
        }
    }
}

TEST_F(WindowsJourney, TheSettingsBlockWhatLiesBehindAndChangeTheBackground) {
    // Both points and the colour below are taken before the window opens. They give the place to
    // tap through it and the shade to return to.
    const Vec2 sky(340, 100), help = Where("OpenHelpWindow");
    const Color slate = PixelAt(sky);
    Run("click OpenSystemSetWindow \n settle");
    Tap(help);
    EXPECT_FALSE(World::Find("HelpWindow"));
    // The drag starts on the open sky point and moves 100 to the right. An InitAngle.x still at 0
    // shows that it did not turn the camera behind the window.
    Run("drag 340 100 440 100 10 \n click Toggle_Bg2 \n click Button_close \n gone SystemSetWindow");
    EXPECT_EQ(CameraManage::Instance().GetCameraData()->InitAngle.x, 0);
    EXPECT_GT(PixelAt(sky).r, slate.r + 0.3f);
    Run("click OpenSystemSetWindow \n settle \n click Toggle_Bg1 \n click Button_close \n gone SystemSetWindow");
    // The first background has to bring back the starting colour within 0.02, whereas the second
    // one raised red by more than 0.3.
    EXPECT_LT(ColorDistance(PixelAt(sky), slate), 0.02f);
}

TEST_F(WindowsJourney, TheAboutBoxLocksTheCameraAndReopensOnItsFirstTab) {
    const ICameraController& camera = *SimpleContext::Get<ICameraController>();
    Run("click OpenAboutUsWindow \n settle \n click Toggle_岚川社");
    // ChildrenOf lists active children only, so a single name means that the other tabs' scroll
    // views are switched off.
    EXPECT_THAT(ChildrenOf("Image_TextBg"), testing::ElementsAre("Scroll View_岚川社"));
    EXPECT_TRUE(camera.LockCamera);
    Run("click Button_窗口关闭 \n gone AboutUsWindow");
    EXPECT_FALSE(camera.LockCamera);
    // The window was closed on another tab, so the first tab being on again shows that the choice
    // is not carried over.
    Run("click OpenAboutUsWindow \n settle");
    EXPECT_THAT(ChildrenOf("Image_TextBg"), testing::ElementsAre("Scroll View_主编"));
    EXPECT_TRUE(At("Toggle_主编").Get<Toggle>()->IsOn());

    // This time the window goes through the UI_CLEAR event instead of its button, and the camera
    // lock has to be released on that path as well.
    ManagerCenter::Dispatch(AreaCode::UI, UIEventCode::UI_CLEAR);
    Run("gone AboutUsWindow");
    EXPECT_FALSE(camera.LockCamera);
}

TEST_F(WindowsJourney, AToastLeavesTheBarsAloneAndASecondOneRestartsItsTime) {
    const auto alpha = [] { return At("TipWindow").Get<CanvasGroup>()->alpha; };
    Run("click OpenTip \n frames 80");
    EXPECT_EQ(TextOf("Toast/Text"), "保存成功");
    EXPECT_TRUE(IsVisible("BigBar") && IsVisible("GuidText"));
    ShowWindow("TipWindow", "第二条");
    // About 160 frames after the first toast the alpha is still 1, yet 115 frames after the second
    // it is 0. Had the second not restarted the time, the toast would have faded before this
    // check.
    Run("frames 80");
    EXPECT_EQ(TextOf("Toast/Text"), "第二条");
    EXPECT_EQ(alpha(), 1);
    Run("frames 35");
    EXPECT_EQ(alpha(), 0);
    ShowWindow("TipWindow", "第三条");
    Run("frames 20");
    EXPECT_EQ(alpha(), 1);
    // The toast has to come back to its resting height as well as to full alpha after an earlier
    // one has faded.
    EXPECT_NEAR(RectTransform::Of(At("TipWindow")).AnchoredPosition().y, -55, 0.01);
}

TEST_F(WindowsJourney, AMessageBoxNeverRunsAnEarlierQuestionsAction) {
    struct Case {
        Any data;
        std::string text, confirmed, cancelled;
    };
    // The rows cover the forms of data the box accepts: two actions, a confirm action wrapped in
    // Any, a single action, bare text and no data at all. The last one shows a default text.
    const Case cases[] = {{MessageData<Any, Action<>, Action<>>{"甲", Note("yes"), Note("no")}, "甲", "yes", "no"},
                          {MessageData<Any, Any, Action<>>{"乙", Note("yes"), Note("no")}, "乙", "yes", "no"},
                          {MessageData<std::string, Action<>>{"丙", Note("yes")}, "丙", "yes", ""},
                          {"丁", "丁", "", ""},
                          {{}, "不知道什么消息!!!!!!!!", "", ""}};
    for (const Case& each : cases)
        for (const bool confirms : {true, false}) {
            // This question is left unanswered and replaced by the next. If one of its actions
            // survived, "old yes" or "old no" would turn up in the answer, even where the new
            // question has no action.
            Ask(MessageData<Any, Action<>, Action<>>{"earlier", Note("old yes"), Note("old no")});
            Ask(each.data);
            EXPECT_EQ(TextOf("WarnnigText"), each.text);
            EXPECT_EQ(Answer(confirms ? "Button-确定" : "Button-取消"), confirms ? each.confirmed : each.cancelled);
        }
    // Here the action is handed over beside plain text instead of inside the data, and again the
    // later one has to replace the earlier.
    Ask("first", Note("first"));
    Ask("second", Note("second"));
    EXPECT_EQ(Answer("Button-确定"), "second");
}

TEST_F(WindowsJourney, TheFirstAnswerWinsAndMayAskAgain) {
    // Calls the click handler directly, with no frames in between, so a second button can be
    // pressed before the box has closed.
    const auto press = [](const char* button) { At(button).Get<Button>()->OnClick(); };
    Ask(MessageData<Any, Action<>, Action<>>{"?", Note("yes"), Note("no")});
    press("Button-取消");
    EXPECT_EQ(ran, "no");
    // The cancel action has already run, so confirming while the box is still there must add
    // nothing to "no".
    press("Button-确定");
    Run("gone MessageBoxWinow");
    EXPECT_EQ(std::exchange(ran, {}), "no");

    // The action opens the same window that is just being answered. The old text still stands
    // right after the press, and the new question appears within 30 frames with its own action
    // intact.
    Ask("?", [this] { ShowWindow("MessageBoxWinow", "really?", Note("really")); });
    press("Button-确定");
    EXPECT_EQ(TextOf("WarnnigText"), "?");
    Run("frames 30");
    EXPECT_EQ(TextOf("WarnnigText"), "really?");
    EXPECT_EQ(Answer("Button-确定"), "really");
}

TEST_F(WindowsJourney, TheWaitPageCutsTheFractionAndGoesWhenTheLoadEnds) {
    ShowWindow("WaitPage");
    // 0.456 is 45.6 percent and 0.999 is 99.9. Rounding would show 46% and 100%, so these values
    // prove the cut, and 100% appears only for a full 1.
    for (const auto& [progress, text] : {std::pair{0.456f, "45%"}, {0.999f, "99%"}, {1.f, "100%"}}) {
        ViewModelBinder::Add<ProgressViewModel>().Progress.SetValue(progress);
        EXPECT_EQ(TextOf("WaitPage/Percent"), text);
    }
    // However fast the frames come, the icon turns at its own pace: 8 steps a second.
    Clock::SetFixedStep(0.001f);
    // 500 frames of 0.001 seconds make half a second, in which 8 steps a second give 4 redraws.
    // The limit of 6 leaves a little room but fails if each frame is drawn.
    const std::int64_t drawn = FrameRenderer::Current().Counters().screens;
    Run("frames 500");
    EXPECT_LE(FrameRenderer::Current().Counters().screens - drawn, 6);
    // The step is shared by the whole clock, so the driver's own frame length is restored before
    // the script waits for the page again.
    Clock::SetFixedStep(drive::Driver::FrameSeconds);
    HideWindow("WaitPage");
    Run("click OpenWaitPage \n until WaitPage \n gone WaitPage \n gone ColliderBackground");
}

TEST_F(WindowsJourney, TheRightBarOpensOnePanelOfChildButtons) {
    using testing::SizeIs;
    EXPECT_THAT(ChildrenOf("BigBar"), SizeIs(9));
    SceneObject& notes = *At("BigBar").Children().back();
    EXPECT_EQ(notes.Child(0).Get<Image>()->sprite->icon, "photo_library");
    EXPECT_FALSE(notes.GetEnabled<Image>());
    // The second tap must neither close the panel nor add another set of buttons, so four children
    // remain.
    TapObject(notes);
    TapObject(notes);
    EXPECT_THAT(ChildrenOf("ChildBar"), SizeIs(4));
    EXPECT_TRUE(UIGlobeVariable::RightButtonActions->back().IsOn);
    Shot("children");

    // Choosing a child runs its action, closes the panel and switches off the shared IsOn flag of
    // its parent.
    TapObject(*At("ChildBar").Children().back());
    EXPECT_EQ(TextOf("Toast/Text"), "点击了图库");
    EXPECT_FALSE(IsVisible("ChildBar"));
    EXPECT_FALSE(UIGlobeVariable::RightButtonActions->back().IsOn);

    TapObject(notes);
    // The panel is open when the bar is made small, so it has to close together with the big bar.
    // The way back is checked the same way.
    Run("click Button_to_small \n gone ChildBar \n gone BigBar");
    EXPECT_THAT(ChildrenOf("SmallBar"), SizeIs(9));
    TapObject(*At("SmallBar").Children().back());
    Run("until ChildBar \n click Button_to_big \n gone ChildBar \n until BigBar");
}

TEST_F(WindowsJourney, TheBarsDoWithoutRecordsAndAnActionMayClearTheUI) {
    UIMgr::Instance().Clear();
    // Clearing the UI leaves a list that is empty but not null, as the dereference needs. The null
    // list set below is a separate case that the right bar has to bear.
    EXPECT_THAT(*UIGlobeVariable::TopBarActions, testing::IsEmpty());
    UIGlobeVariable::Clear();
    UIGlobeVariable::RightButtonActions = nullptr;
    ShowWindow("TopBar");
    ShowWindow("RightToolBar");
    Run("frames 2 \n click Button_to_small \n click Button_to_big");
    EXPECT_FALSE(IsVisible("TopBar/Title/Caption"));

    UIMgr::Instance().Clear();
    ButtonAction leave = ButtonAction::WithChildren("离开", "", {});
    // The action clears the UI that holds the very button being clicked, so the click has to
    // survive the removal of its own bar.
    leave.Action = [] {
        UIMgr::Instance().Clear();
        UIGlobeVariable::Clear();
    };
    UIGlobeVariable::RightButtonActions = std::make_shared<std::vector<ButtonAction>>(1, leave);
    ShowWindow("RightToolBar");
    Run("frames 2 \n click Button_big(Clone) \n gone RightToolBar");
}

TEST_F(WindowsJourney, AWindowFromTheWorldBundleOpensAndCloses) {
    // The second visit shows that closing leaves the window able to open again.
    for (int visit = 0; visit < 2; ++visit)
        Run("click OpenWorldNote \n settle \n click Button_关闭 \n gone WorldNoteWindow");
}

TEST_F(Journey, UprightTheWorldWindowIsSeenWholeAndCloses) {
    // Based on Journey because WindowsJourney starts the scene in its constructor, without a size
    // argument.
    Start({"dev", "windows", "--size", "720x1280"});
    Run("until BigBar \n settle \n click OpenWorldNote \n settle \n click Button_关闭 \n gone WorldNoteWindow");
}

} // namespace
} // namespace soma::test
