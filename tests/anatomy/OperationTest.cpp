/*
 * Drives the model manager with taps, menu picks and broadcast messages on a small model of three
 * cubes, then checks what came of it. Many checks read Looks(), one letter per cube from left to
 * right, beside the view model's values for the selection, the undo count and the hidden parts.
 * The test class opens the model in its constructor, so each test body starts with it loaded.
 */
#include "anatomy/ShowerTest.h"
#include "anatomy/operations/PartViews.h"

namespace soma::test {
namespace {

using testing::ElementsAre;

class OperationTest : public ShowerTest {
protected:
    OperationTest() { OpenSmall(); }

    /// As the tree menu does, which also reaches parts that take no clicks.
    void Pick(std::string_view name) { model.ClickedBtnState(Part(name), true); }
};

TEST_F(OperationTest, ClicksSelectOneOrSeveral) {
    std::vector<std::string> announced;
    // A null view means that nothing is selected any more. It is recorded as an empty string, the
    // third entry expected below.
    model.ClickAnatomyModelView.Add([&](IAnatomyModelView* view) { announced.push_back(view ? view->ID() : ""); });
    Click("Left");
    Click("Right");
    EXPECT_EQ(Looks(), "oo*");
    EXPECT_EQ(model.currentSelectObject.Value(), &Part("Right"));
    Click("Right");
    EXPECT_EQ(Looks(), "ooo");
    EXPECT_THAT(announced, ElementsAre("Left", "Right", ""));

    Send(SELECT_MULTI, true);
    // The third click takes Left out again, so the current object is Middle, the one part still
    // selected.
    for (const char* name : {"Left", "Middle", "Left"})
        Click(name);
    EXPECT_EQ(Looks(), "o*o");
    EXPECT_EQ(announced.back(), "Middle");
    EXPECT_EQ(model.currentSelectObject.Value(), &Part("Middle"));
    // Left and Right become selected and Middle drops out, which leaves Right at index 1.
    Send(INVERT_SELECTION);
    EXPECT_EQ(Looks(), "*o*");
    EXPECT_EQ(model.CurrentSelectedCount.Value(), 2);
    EXPECT_EQ(model.CurrentSelectedAnatomyModelViews[1]->ID(), "Right");

    hand.Tap(EmptySpace);
    EXPECT_EQ(Looks(), "ooo");
    EXPECT_FALSE(model.ModelInfo.Value());
    EXPECT_FALSE(model.currentSelectObject.Value());
}

TEST_F(OperationTest, EachCommandIsUndoneAndReset) {
    const std::pair<AnatomyMessageType, std::string> cases[] = {
        {HIDE_SELECTION, "o-o"}, {HIDE_OTHER, "-o-"}, {TRANSPARENT_SELECTION, "oxo"}, {TRANSPARENT_OTHER, "xox"}};
    for (const auto& [command, looks] : cases) {
        for (const auto& [back, count] : {std::pair(CANCEL, 0), std::pair(RESET, -1)}) {
            SCOPED_TRACE(fmt::format("{} {}", EnumName(command), EnumName(back)));
            // A command drops the selection, so each round has to pick Middle anew. That is also
            // why Middle reads "o" and not "*" in "-o-" and "xox".
            Pick("Middle");
            Send(command);
            EXPECT_EQ(Looks(), looks);
            // One command gives 1, whether the round before left the count at 0 through CANCEL or
            // at -1 through RESET.
            EXPECT_EQ(model.CmdStackCount.Value(), 1);
            EXPECT_EQ(model.CurrentSelectedCount.Value(), 0);
            Send(back);
            EXPECT_EQ(Looks(), "ooo");
            EXPECT_EQ(model.CmdStackCount.Value(), count);
        }
    }
}

TEST_F(OperationTest, UndoLeavesWhatAnEarlierCommandDid) {
    for (const auto& [command, mark] : {std::pair(HIDE_SELECTION, '-'), std::pair(TRANSPARENT_SELECTION, 'x')}) {
        Pick("Left");
        Send(command);
        Send(SELECT_MULTI, true);
        // Left is hidden or a ghost by now and would ignore a tap, so the selection has to go
        // through the model.
        Pick("Left");
        Pick("Right");
        Send(command);
        // Left had its mark before the second command, so this undo gives back only Right: "-o-"
        // turns into "-oo".
        Send(CANCEL);
        EXPECT_EQ(Looks(), fmt::format("{}oo", mark));
        Send(CANCEL);
        EXPECT_EQ(Looks(), "ooo");
    }
}

TEST_F(OperationTest, HiddenPartsAndGhostsTakeNoClicks) {
    // While this mode is on, a click hides the part at once, as a step that CANCEL can take back.
    Send(ANATOMY, true);
    Click("Left");
    EXPECT_EQ(model.CurrentHideAnatomyModelViews.Count(), 1);
    Send(ANATOMY, false);
    Click("Middle");
    Send(TRANSPARENT_OTHER);
    Click("Left");
    Click("Right");
    EXPECT_EQ(Looks(), "-ox");
    EXPECT_FALSE(model.currentSelectObject.Value());

    // The first undo takes back the ghosts, the second the hiding of Left.
    Send(CANCEL);
    Send(CANCEL);
    Click("Right");
    EXPECT_EQ(Looks(), "oo*");
    EXPECT_EQ(model.CurrentHideAnatomyModelViews.Count(), 0);
}

TEST_F(OperationTest, OnlyFiftyStepsAreUndone) {
    Click("Left");
    // The first message hides Left. The other 50 find nothing selected, yet they count as steps.
    // As only 50 are kept, the oldest is dropped, and that is the one that hid Left, so no number
    // of undos brings it back.
    for (int step = 0; step < 51; ++step)
        Send(HIDE_SELECTION);
    EXPECT_EQ(model.CmdStackCount.Value(), 50);
    for (int step = 0; step < 51; ++step)
        Send(CANCEL);
    EXPECT_EQ(Looks(), "-oo");
}

TEST_F(OperationTest, IsolatingFliesToThePartCentringToTheModelAndResetBack) {
    // A pixel depends on the camera as well as on the part, so finding Left here again after RESET
    // shows that the camera has returned.
    const Vec2 before = PixelOf(Part("Left").Position());
    Click("Left");
    Send(HIDE_OTHER);
    Pass(3);
    EXPECT_THAT(PixelOf(Part("Left").Position()), Near(Center, 2));
    Send(RESET);
    Pass(3);
    EXPECT_THAT(PixelOf(Part("Left").Position()), Near(before, 2));

    // A hidden part has nothing to frame: centring frames the parts that are drawn.
    Click("Left");
    Send(HIDE_SELECTION);
    Send(FORCUS);
    Pass(3);
    EXPECT_THAT(PixelOf((Part("Middle").Position() + Part("Right").Position()) / 2.f), Near(Center, 2));
}

TEST_F(OperationTest, APartFollowsThePointerWhileTheCameraHolds) {
    AddPanel();
    const Vec3 home = Part("Left").Position();
    const float yaw = Orbit().DealX();
    Send(DRAG_MOVE, true);
    Click("Left");
    // Choosing the part to drag is not a step: the count is still that of a freshly opened model.
    EXPECT_EQ(model.CmdStackCount.Value(), -1);

    // The drag ends over a panel and the part still follows to that point. The yaw is compared
    // exactly, because the camera must not turn at all.
    hand.Drag(PixelOf(home), OnPanel, 10);
    EXPECT_THAT(PixelOf(Part("Left").Position()), Near(OnPanel, 1));
    EXPECT_EQ(Orbit().DealX(), yaw);
    EXPECT_FALSE(Orbit().LockCamera);
    Send(CANCEL);
    EXPECT_THAT(Part("Left").Position(), Near(home));

    hand.Move(PixelOf(home));
    hand.Press();
    EXPECT_TRUE(Orbit().LockCamera);
    // Ending the mode in mid-press hands the rest of the gesture to the camera: the part stays at
    // home and the yaw changes.
    Send(DRAG_MOVE, false);
    EXPECT_FALSE(Orbit().LockCamera);
    hand.Move(Center, 5);
    hand.Release();
    EXPECT_THAT(Part("Left").Position(), Near(home));
    EXPECT_NE(Orbit().DealX(), yaw);
}

TEST_F(OperationTest, AViewRestoresEachRendererAndTintsTheExtraOnes) {
    SceneObject& part = SceneObject::Create("Part");
    const auto addSurface = [](SceneObject* parent, Color color) {
        // All three objects share one name, so a view that told its renderers apart by name would
        // mix up their colours.
        auto& renderer = SceneObject::Create("Same", parent).Add<MeshRenderer>();
        renderer.SetMaterial(std::make_shared<Material>(Shader::Standard, color));
        return &renderer;
    };
    const std::vector<Color> original{colors::Red.WithAlpha(0), colors::Blue.WithAlpha(0.5f), colors::Green};
    const std::vector renderers{addSurface(&part, original[0]), addSurface(&part, original[1]),
                                addSurface(nullptr, original[2])};
    const auto shown = [&] {
        std::vector<Color> all;
        for (const Renderer* renderer : renderers)
            all.push_back(renderer->MaterialFor(0).baseColor);
        return all;
    };
    auto& light = part.Add<AnatomyModelLight>();
    // The third renderer lies outside the part and reaches the view only through this light.
    light.renderers = {renderers[2]};
    AnatomyModelView view(part);
    view.AddOtherLight(light);

    view.SetTransparent();
    view.SetHighlight();
    EXPECT_NE(shown()[0].WithAlpha(1), colors::Yellow);
    view.SetOpaque();
    // The highlight set on the ghost shows once the part is opaque. An alpha of 0 is raised to
    // 0.22 so that the tint can be seen, while 0.5 stays as it was.
    EXPECT_THAT(shown(), ElementsAre(colors::Yellow.WithAlpha(0.22f), colors::Yellow.WithAlpha(0.5f), colors::Yellow));
    view.OnReset();
    EXPECT_EQ(shown(), original);
}

TEST_F(OperationTest, AnOpenMenuHearsOfClicks) {
    std::vector<std::string> heard;
    model.ClickedObjState.Add([&](const Any& object, bool selected) {
        heard.push_back(fmt::format("{} {}", object.Get<SceneObject>()->Name(), selected));
    });
    // The menu is still closed, so this click is not heard. Nor is there a "Left false" when Right
    // takes its place later.
    Click("Left");
    model.MenuListActive.SetValue(true);
    for (const char* name : {"Right", "Right", "Middle"})
        Click(name);
    hand.Tap(EmptySpace);
    EXPECT_THAT(heard, ElementsAre("Right true", "Right false", "Middle true", "Middle false"));
}

} // namespace
} // namespace soma::test
