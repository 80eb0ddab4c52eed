/*
 * Exercises the screen and world UI managers with small counting views: showing, hiding, stacking,
 * freezing, animating and rebuilding them. Requests go in through messages, the ShowWindow and
 * HideWindow helpers or the managers themselves, and results are read from the names visible under
 * each root, from view data and from the log. The fixture registers the view classes by name and
 * offers a completion callback that counts its calls. The last tests cover data binding and the
 * timed appearance of window elements.
 */
#include "ViewTest.h"
#include "engine/animation/Animator.h"
#include "framework/binding/ProgressViewModel.h"
#include "framework/objects/ObjectControlBase.h"
#include "ui/managers/VRUIManager.h"
#include "ui/views/UIViewStyleViewModel.h"
#include "ui/views/VMUIViewBase.h"

namespace soma::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using PlainView = CountingView<UIViewType::Normal, UIViewMode::Normal>;
using PopupView = CountingView<UIViewType::Popup, UIViewMode::Normal, UIPierceType::WithBg>;
using PageView = CountingView<UIViewType::Normal, UIViewMode::NeedBack>;

struct Bar : PlainView {
    void InitView() override {
        PlainView::InitView();
        // Two handlers sit on the same button, one a member and one a lambda that records the
        // sender, and both have to run on a click.
        OnClick("OK", &Bar::Clicked);
        RegistButtonClickEvent("OK", [this](const EventData& event) { sender = event.SendObject; });
    }
    void Clicked() { clicked(); }
    Action<> clicked;
    Handle<SceneObject> sender;
};
struct Panel : PlainView {};
struct Missing : PlainView {};
struct Box : PopupView {};
struct AnimatedBox : PopupView {};
struct Page : PageView {};
struct AnimatedPage : PageView {};
struct Alone : CountingView<UIViewType::Normal, UIViewMode::NoNeedBack> {};

struct Views : ViewTest {
    Views() { RegisterClasses<Bar, Panel, Missing, Box, AnimatedBox, Page, AnimatedPage, Alone>(ClassKind::View); }

    int completions = 0;
    // Passed as the completion or click handler wherever a test needs to know how often it ran.
    Action<> count = [this] { ++completions; };
};

TEST_F(Views, PayloadsAreKnownByTheirExactForm) {
    const Any shows[] = {"Bar",
                         MessageData<Any>{"Bar"},
                         MessageData<Any, Any>{"Bar", 1},
                         MessageData<Any, Action<>>{"Bar", count},
                         MessageData<Any, Any, Action<>>{"Bar", 2, count},
                         MessageData<Any, Any, Any, Action<>>{"Bar", {}, {}, count}};
    for (const Any& show : shows) {
        ManagerCenter::Dispatch(AreaCode::UI, "UI_SHOW", show);
        EXPECT_EQ(Visible("NormalRoot"), "Bar");
        ManagerCenter::Dispatch(AreaCode::UI, "UI_HIDE", "Bar");
        EXPECT_EQ(Visible("NormalRoot"), "");
    }
    // Six shows ran, but only the last three payloads carry a callback.
    EXPECT_EQ(completions, 3);
    // The 2 comes from the fifth payload. The sixth passes empty data, which leaves the earlier
    // value in place.
    EXPECT_EQ(View<Bar>().UIData.ToString(), "2");
    EXPECT_EQ(CameraArea::Instance().last, "CAM_RAY_ON_UI False");

    // The content would do, but the first type is std::string where Any is expected. Payloads are
    // matched by exact type, so this is refused with a warning and the callback is not run.
    ManagerCenter::Dispatch(AreaCode::UI, "UI_HIDE", MessageData<std::string, Action<>>{"Bar", count});
    ManagerCenter::Dispatch(AreaCode::UI, "UI_SHOW_3D");
    EXPECT_THAT(log.Lines(LogKind::Warning), ElementsAre("UI_HIDE发送消息类型不匹配！", "UI_SHOW发送消息类型不匹配！"));
    // "Missing" is a registered class whose resource cannot be loaded, while "Nope" is not
    // registered at all, so the two fail with different errors.
    ShowWindow("Missing");
    ShowWindow("Nope");
    EXPECT_THAT(log.Lines(LogKind::Error),
                ElementsAre("加载对象失败，资源路径为：Bundles/UI/Missing", "类型获取为空！请检查是否添加属性：Nope"));
}

TEST_F(Views, ShowingAShownViewOnlyRaisesAndUpdatesIt) {
    ShowWindow("Bar");
    ShowWindow("Panel");
    UI().ShowUIView<Bar>("again", count);
    Frames();
    // The names follow sibling order, so Bar coming last means it was raised above Panel.
    EXPECT_EQ(Visible("NormalRoot"), "Panel Bar");
    EXPECT_EQ(View<Bar>().UIData.ToString(), "again");
    EXPECT_EQ(View<Bar>().updates, 1);
    // Bar was already shown, so the callback given with the repeated show is not called.
    EXPECT_EQ(completions, 0);
    EXPECT_THROW(View<Bar>().Child<Toggle>("OK"), std::runtime_error);
}

TEST_F(Views, PopupsShareOneBackgroundThatStopsThePointer) {
    ShowWindow("Bar");
    View<Bar>().clicked = count;
    ShowWindow("Box");
    ShowWindow("AnimatedBox");
    // Scaled to nothing, the box cannot catch the click itself, which leaves the shared background
    // as the thing that must stop it.
    View<Box>().UIObject->SetLocalScale(0);
    EXPECT_EQ(Visible("PopupRoot"), "ColliderBackground Box AnimatedBox");
    HideWindow("AnimatedBox");
    Click(Middle);
    EXPECT_EQ(Visible("PopupRoot"), "ColliderBackground Box");
    EXPECT_EQ(completions, 0);

    View<Box>().HideSelf();
    // With the last popup gone the background goes too, and the same click now reaches Bar's
    // button.
    Click(Middle);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(View<Bar>().sender->Name(), "OK");
}

TEST_F(Views, TheBackStackReturnsAndALoneViewHidesAllOthers) {
    ShowWindow("AnimatedPage");
    Pass(2);
    ShowWindow("Page");
    HideWindow("Page");
    // Allows the animated page time to come back after Page is hidden.
    Pass(4);
    EXPECT_EQ(Visible("NormalRoot"), "AnimatedPage");
    EXPECT_TRUE(World::Find("AnimatedPage/OK"));

    ShowWindow("Box");
    ShowWindow("Alone");
    // Remembered to show that a view hidden by Alone gets no further updates, in contrast to a
    // frozen one.
    const int updates = View<AnimatedPage>().updates;
    Pass(2);
    // PopupRoot has to contribute nothing here, so the popup's background must be gone as well as
    // Box.
    EXPECT_EQ(Visible("NormalRoot") + Visible("PopupRoot"), "Alone");
    EXPECT_EQ(View<AnimatedPage>().updates, updates);
}

TEST_F(Views, AShowDuringAHideOrFromItsCompletionTakesEffectAfterIt) {
    for (const std::string name : {"Box", "AnimatedBox"}) {
        ShowWindow(name);
        Pass(2);
        // The callback holds name by reference, so it has to run within this pass of the loop; the
        // wait below sees to that.
        HideWindow(name, [&] { ShowWindow(name, "from the completion"); });
        Pass(4);
        EXPECT_EQ(Visible("PopupRoot"), "ColliderBackground " + name);
        EXPECT_EQ(UI().CurrentView()->UIData.ToString(), "from the completion");

        HideWindow(name);
        ShowWindow(name, "meanwhile", count);
        Pass(4);
        EXPECT_TRUE(World::Find(name + "/OK"));
        HideWindow(name);
        ShowWindow(name);
        // Of several requests made during one hide the last decides, so the view ends up hidden.
        HideWindow(name);
        Pass(4);
        EXPECT_EQ(Visible("PopupRoot"), "");
    }
    // Box adds one call, and AnimatedBox adds two.
    EXPECT_EQ(completions, 3) << "the animated show completes at once and again at its end";
    EXPECT_THAT(log.Lines(LogKind::Warning), IsEmpty());
}

TEST_F(Views, AnAnimatedHideAlwaysCompletes) {
    // The hide comes right after the show, then on a frozen view, then on a settled view that is
    // frozen while leaving.
    const Action<> cases[] = {
        [&] { HideWindow("AnimatedBox", count); },
        [&] {
            UI().FreezeUIView<AnimatedBox>();
            HideWindow("AnimatedBox", count);
        },
        [&] {
            Pass(2);
            HideWindow("AnimatedBox", count);
            UI().FreezeCurrentShowUIViews();
        },
    };
    for (const Action<>& hide : cases) {
        ShowWindow("AnimatedBox");
        hide();
        // Two frames are far shorter than the waits given to animations elsewhere, so no case here
        // may depend on a clip playing to its end.
        Frames(2);
        // Restoring frozen views must not bring back one that was asked to hide.
        UI().ReShowFreezeUIViews();
        // The exchange resets the counter, so each case is held to exactly one call.
        EXPECT_EQ(std::exchange(completions, 0), 1);
        EXPECT_EQ(Visible("PopupRoot"), "");
    }
}

TEST_F(Views, FrozenViewsAreStillUpdatedAndOnlyTheyComeBack) {
    for (const char* name : {"Bar", "Panel"})
        ShowWindow(name);
    // Hidden before the freeze, Panel is not among the views that freezing remembers.
    HideWindow("Panel");
    UI().FreezeCurrentShowUIViews();
    Frames();
    EXPECT_EQ(Visible("NormalRoot"), "");
    EXPECT_EQ(View<Bar>().updates, 1);
    UI().ReShowFreezeUIViews();
    EXPECT_EQ(Visible("NormalRoot"), "Bar");
}

TEST_F(Views, AViewMayClearOrReinitialiseTheManagerFromItsOwnHandler) {
    ShowWindow("Bar");
    const Handle<Bar> bar = View<Bar>();
    // Initialising again destroys the view while its own click handler is still on the stack.
    bar->clicked = [&] { bar->HideSelf([] { UI().Initialize("Bundles/UI"); }); };
    Click(Middle);
    // The handle turns false once its view is destroyed.
    EXPECT_FALSE(bar);
    EXPECT_EQ(Visible("UICanvas"), "NormalRoot FixedRoot PopupRoot");
    EXPECT_EQ(World::Find("NormalRoot")->ChildCount(), 0);
}

TEST_F(Views, WorldViewsArePlacedAndFollowOneAnother) {
    auto& world = VRUIManager::Instance();
    SceneObject& place = SceneObject::Create("left", &SceneObject::Create("WindowsPosition"));
    place.Parent()->Add<ObjectControlBase>();
    place.SetPosition({-1, 2, 3});
    ManagerCenter::Dispatch(AreaCode::UI, "UI_SHOW_3D",
                            MessageData<Any, Any, Any, Action<>>{"AnimatedPage", {}, place, {}});
    // The third value of the payload is the object whose position the view takes.
    EXPECT_EQ(World::Find("AnimatedPage")->Position(), place.Position());
    Pass(2);

    world.ShowUIView("Page", {}, {}, count);
    // Both requests are made while AnimatedPage is still visible. Page, asked for first, is the
    // one shown afterwards.
    world.ShowUIView("Alone");
    EXPECT_EQ(Visible("VRUIManager"), "AnimatedPage");
    Pass(2);
    EXPECT_EQ(Visible("VRUIManager"), "Page");
    EXPECT_EQ(completions, 1);

    auto& page = dynamic_cast<Page&>(*world.GetUIViewBase("Page"));
    // The text before the # is returned as the data, and the text after it names the place the
    // view moves to.
    EXPECT_EQ(page.GetDataAndSetPosition("a#left"), "a");
    EXPECT_EQ(page.UIObject->Position(), place.Position());
    page.HideSelf();
    EXPECT_EQ(Visible("VRUIManager"), "AnimatedPage");
}

TEST_F(Views, ABindingContextCarriesTheBindingsAndIsDroppedOnDisposal) {
    VMUIViewBase<ProgressViewModel> view;
    view.Binder.Add<float>("Progress", [this] { ++completions; });
    const auto first = std::make_shared<ProgressViewModel>(), second = std::make_shared<ProgressViewModel>();
    view.SetBindingContext(first);
    view.SetBindingContext(second);
    first->Progress.SetValue(1);
    second->Progress.SetValue(1);
    view.Dispose();
    second->Progress.SetValue(2);
    // Only the second model's first change counts. A binding left on the first model, or one
    // surviving disposal, would raise the total.
    EXPECT_EQ(completions, 1);
}

std::shared_ptr<AnimationClip> Slide(std::string name, float seconds) {
    auto clip = std::make_shared<AnimationClip>();
    clip->clipName = std::move(name);
    // Two keys, at 0 and at the given time, move x from 0 to 1, so the clip lasts exactly that
    // many seconds.
    clip->tracks.push_back({"", TrackKind::Position, {0, seconds}, {0, 0, 0, 1, 0, 0}});
    return clip;
}

TEST_F(Views, ElementsAppearByTheirDelaysAndLeaveAfterTheirClips) {
    SceneObject& window = SceneObject::Create("Window");
    auto& early = SceneObject::Create("Early", &window).Add<InterfaceAnmElement>();
    early.timeAppear = early.timeDisappear = 0.2f;
    // The disappear clip is listed first, so a choice by position instead of by name would play
    // the wrong one.
    early.animClips = {Slide("Disappear", 2), Slide("Appear", 0.1f)};
    auto& animator = early.Owner().Add<Animator>();
    for (const auto& clip : early.animClips)
        animator.states.push_back({"", clip});
    SceneObject& nested = SceneObject::Create("Group", &window);
    const SceneObject& inner = SceneObject::Create("Inner", &nested);
    nested.Add<InterfaceAnimManager>();
    auto& manager = window.Add<InterfaceAnimManager>();

    Pass(0.5f);
    EXPECT_EQ(Visible("Window"), "Early");
    EXPECT_EQ(animator.CurrentState(), "Appear");
    Pass(3);
    // The group has its own manager and now shows up under a new name, so it can no longer be
    // looked up as "Group".
    EXPECT_EQ(Visible("Window"), "Early Nested_IAM[0]");
    EXPECT_TRUE(inner.IsActiveInHierarchy());

    manager.startDisappear(false, count);
    // An appearance requested while the window is still disappearing is refused and logged.
    manager.startAppear(false);
    EXPECT_TRUE(log.Contains("start appear not available"));
    // Leaving takes the delay of 0.2 plus the clip of 2, or 2.2 seconds, so after 1.8 the callback
    // must not have run yet.
    Pass(1.8f);
    EXPECT_EQ(completions, 0);
    ASSERT_TRUE(RunUntil([&] { return completions == 1; }));
    EXPECT_EQ(Visible("Window"), "");

    manager.startAppear(true);
    Pass(3);
    EXPECT_TRUE(inner.IsActiveInHierarchy()) << "nothing of the old disappear is left to hide it";
}

} // namespace
} // namespace soma::test
