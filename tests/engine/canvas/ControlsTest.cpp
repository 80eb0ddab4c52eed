/*
 * Drives buttons, toggles, sliders and dropdowns with a simulated hand and checks what they
 * report. Show builds the widgets from markup, Hear logs an event under a name with any value it
 * carries, and Heard gives the log since it was last asked, so each expectation covers only the
 * steps just before it.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/WidgetTest.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Dropdown.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/events/PointerEvents.h"

namespace soma::test {
namespace {

using ControlsTest = WidgetTest;

// Both radios name their parent as their group, and A starts on.
constexpr std::string_view Radios = R"(
    <Column name="Group" size="300 200"><With class="ToggleGroup"/>
      <Radio name="A" group=".." on="true">甲</Radio><Radio name="B" group="..">乙</Radio>
    </Column>)";

TEST_F(ControlsTest, AButtonShowsItsStateAndClicksOnlyWhenUsable) {
    Show(R"(<Row name="Row" size="300 100"><TextButton name="B" colors="red green blue grey">好</TextButton></Row>)");
    Hear(Get<Button>("B").OnClick, "click");
    Hear(Get<PointerEvents>("B").OnClick, "listener");
    const auto tint = [&] {
        // Gives the change of colour time to finish before it is read.
        Pass(0.5f);
        return At("B").Get<Graphic>()->tint;
    };
    EXPECT_EQ(tint(), colors::Red);
    hand.Move(Point("B"));
    EXPECT_EQ(tint(), colors::Green);
    hand.Press();
    EXPECT_EQ(tint(), colors::Blue);
    hand.Release();
    EXPECT_EQ(Heard(), "click, listener");

    // Released away from the button, the press does not count as a click.
    hand.Drag(Point("B"), {5, 5}, 2);
    EXPECT_EQ(Heard(), "");

    // The group stops the button but not the plain listener on the same object.
    Get<CanvasGroup>("Row").interactable = false;
    Click("B");
    EXPECT_EQ(tint(), colors::Grey);
    EXPECT_EQ(Heard(), "listener");
}

TEST_F(ControlsTest, InAGroupTheOldToggleReportsFirst) {
    Show(Radios);
    Hear(Get<Toggle>("A").OnValueChanged, "A");
    Hear(Get<Toggle>("B").OnValueChanged, "B");
    Click("B");
    EXPECT_EQ(Heard(), "A false, B true");
    // A click on the toggle that is already on cannot switch it off here, yet it reports again,
    // unlike SetOn with the same value.
    Click("B");
    EXPECT_EQ(Heard(), "B true");

    Get<Toggle>("B").SetOn(true);
    // Silence covers the whole group: B goes off without a report too.
    Get<Toggle>("A").SetOnSilently(true);
    EXPECT_EQ(Heard(), "");
    EXPECT_FALSE(Get<Toggle>("B").IsOn());

    Get<ToggleGroup>("Group").allowSwitchOff = true;
    Click("A");
    EXPECT_EQ(Heard(), "A false");

    // Outside the group B does not switch A off, so both are on when it returns.
    Get<Toggle>("B").SetGroup(nullptr);
    Get<Toggle>("B").SetOn(true);
    Get<Toggle>("A").SetOn(true);
    Get<Toggle>("B").SetGroup(&Get<ToggleGroup>("Group"));
    Get<ToggleGroup>("Group").SetAllOff();
    EXPECT_EQ(Heard(), "B true, A true, A false, B false");
}

TEST_F(ControlsTest, ACopiedGroupIsItsOwnAndAHandlerMayDestroyIt) {
    Show(Radios);
    SceneObject& copy = Instantiate(At("Group"), canvas);
    copy.Find("B")->Get<Toggle>()->SetOn(true);
    EXPECT_FALSE(copy.Find("A")->Get<Toggle>()->IsOn());
    EXPECT_TRUE(Get<Toggle>("Group/A").IsOn());
    // While the copy lives, there are two objects named A and two named B.
    copy.DestroyNow();

    // A reports first, so its handler destroys the group in the middle of B's click, and B must
    // not report afterwards.
    Get<Toggle>("A").OnValueChanged.Add([&] { At("Group").DestroyNow(); });
    Hear(Get<Toggle>("B").OnValueChanged, "B");
    Click("B");
    EXPECT_EQ(Heard(), "");
}

TEST_F(ControlsTest, ASliderJumpsAfterItsListenersAndClamps) {
    Show(R"(<Slider name="S" size="432 48" max="10" whole-numbers="true" value="2"/>)");
    auto& slider = Get<Slider>("S");
    Hear(slider.OnValueChanged, "value");
    Hear(Get<PointerEvents>("S").OnDown, "down");
    // Pressing the handle off its centre must not move it, so the value stays at 2.
    Click("Handle", {0.95f, 0.5f});
    EXPECT_EQ(Heard(), "down");
    Click("Handle Area", {0.7f, 0.5f});
    EXPECT_EQ(Heard(), "down, value 7");
    // The handle's area is 400 wide, and 7 of 10 makes 280.
    EXPECT_NEAR(Get<RectTransform>("Fill").Width(), 280, 0.1f);
    hand.Drag(Point("Handle"), {1270, 10}, 1);
    EXPECT_EQ(Heard(), "down, value 10");

    // 11 clamps to 10, which is the value already, and NAN is ignored, so neither reports. The
    // silent 6 no longer fits the new range, and its clamping to 4 is the one report.
    slider.SetValue(11);
    slider.SetValue(NAN);
    slider.SetValueSilently(6);
    slider.SetRange(0, 4);
    EXPECT_EQ(Heard(), "value 4");
}

TEST_F(ControlsTest, ADropdownOpensOverMasksAndStaysOnTheScreen) {
    Show(
        R"(<Object mask="0" anchor="bottom" size="300 64"><Dropdown name="D" size="300 64" options="甲 乙 丙"/></Object>)");
    auto& dropdown = Get<Dropdown>("D");
    Hear(dropdown.OnValueChanged, "value");
    Click("D");
    // The hand's y grows downwards, so the smaller y means that the list opened upwards, away from
    // the screen's bottom edge and out of the mask.
    EXPECT_LT(Point("Item 2").y, Point("D").y);
    Click("Item 2");
    EXPECT_EQ(Heard(), "value 2");
    EXPECT_EQ(dropdown.Owner().Find("Text")->Get<Text>()->text, "丙");

    Click("D");
    hand.Tap({5, 5});
    EXPECT_FALSE(dropdown.IsOpen());
    // 9 clamps to the last option, 2, which is already chosen and reports nothing. Anything below
    // zero becomes -1, no choice, with an empty text.
    dropdown.SetValue(9);
    dropdown.SetValue(-5);
    EXPECT_EQ(Heard(), "value -1");
    EXPECT_EQ(dropdown.Owner().Find("Text")->Get<Text>()->text, "");

    Click("D");
    At("D").DestroyNow();
    Frames();
    // The open list must go with its dropdown, leaving just the masking object.
    EXPECT_EQ(canvas->ChildCount(), 1);
}

} // namespace
} // namespace soma::test
