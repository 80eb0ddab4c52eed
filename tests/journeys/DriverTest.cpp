/*
 * Checks the step driver itself against small scenes built in code: which point it clicks, what it
 * prints, why it fails, how it waits and how its random clicking behaves. The fixture sets up a
 * canvas and a camera on an offscreen display of 400 by 300, and AddBox() and AddPart() fill it
 * with flat controls and solid spheres. Run() turns both outcomes of a script into text, so
 * success and failure are compared in the same way. Clicks reach the boxes' handlers, which record
 * them in a list shared by the whole case.
 */
#include "drive/Driver.h"

#include "drive/Sight.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/events/PointerEvents.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/Threads.h"
#include "engine/input/Input.h"
#include "engine/input/Pointers.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "support/EngineTest.h"
#include "support/Pictures.h"
#include "support/TempFolder.h"

namespace soma::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DriverTest : public EngineTest {
protected:
    DriverTest() : EngineTest(Display::Offscreen, {400, 300}) {
        // Without patience a step that cannot be done fails at once instead of waiting for the
        // screen to change.
        driver.patience = 0;
        canvas.Add<Canvas>();
        SceneObject::Create().Add<Camera>().Owner().SetPosition({0, 0, -5});
    }

    /// `at` is from the middle of the screen. Clicks are noted with their count.
    SceneObject& AddBox(std::string name, Vec2 at, Vec2 size, SceneObject* parent = nullptr) {
        SceneObject& box = SceneObject::Create(name, parent ? parent : &canvas);
        RectTransform& rect = box.Add<Image>().Transform();
        rect.SetAnchor(Anchor::Center);
        rect.SetExtent(size);
        rect.SetAnchoredPosition(at);
        box.Add<Button>();
        // The count tells a double click from two single ones: "Cover 2" is the second of two
        // quick taps in one place.
        box.Add<PointerEvents>().OnClick.Add([this, name](const PointerEvent& click) {
            clicks.push_back(fmt::format("{} {}", name, click.clickCount));
        });
        return box;
    }

    static SceneObject& AddPart(std::string name, Vec3 at, float size) {
        SceneObject& part = SceneObject::Create(std::move(name));
        part.Add<MeshRenderer>().SetMesh(PrimitiveMesh(Shape::Sphere));
        part.Add<MeshCollider>();
        part.SetLocalPose({at, {}, Vec3(size)});
        return part;
    }

    /// What the steps print, or why they failed.
    std::string Run(std::string_view steps) {
        const auto printed = driver.Run(steps);
        return printed ? *printed : "failed: " + printed.error();
    }

    drive::Driver driver{app};
    SceneObject& canvas = SceneObject::Create("Canvas");
    std::vector<std::string> clicks;
};

TEST_F(DriverTest, ClicksAreSingleAndGoRoundWhatIsInTheWay) {
    // Row spans 100 to 300 across, Cover hides it up to 180 and Delete, a control of its own,
    // takes 180 to 220. A click meant for Row must therefore land right of 220.
    SceneObject& row = AddBox("Row", {0, 0}, {200, 40});
    AddBox("Delete", {0, 0}, {40, 40}, &row);
    AddBox("Cover", {-70, 0}, {100, 100});
    EXPECT_EQ(Run("click Row \n click Canvas/Row # again \n\n # a comment \n click Row/Delete"), "");
    EXPECT_THAT(clicks, ElementsAre("Row 1", "Row 1", "Delete 1"));

    clicks.clear();
    EXPECT_EQ(Run("tap 130 110 \n tap 130 110"), "");
    EXPECT_THAT(clicks, ElementsAre("Cover 1", "Cover 2"));
}

TEST_F(DriverTest, FindsTheUncoveredSliverOfAPart) {
    // Behind is larger and sits slightly to the right, but farther off, so just a thin edge of it
    // shows beside Front.
    SceneObject& behind = AddPart("Behind", {0.3f, 0, 2}, 2.5f);
    AddPart("Front", {0, 0, 0}, 2);
    AddPart("Core", {0, 0, 0}, 1);
    ASSERT_EQ(Run("click Behind"), "");
    // Casts a ray through the place that the driver chose, to see that it really meets the part
    // and not merely its bounds.
    const Ray ray = Camera::All().front()->ScreenPointToRay(Input::MousePosition());
    EXPECT_TRUE(behind.Get<Collider>()->Raycast(ray));
    EXPECT_GT(Input::MousePosition().x, 250) << "the front part ends there";
    // Core lies wholly inside Front, so there is no free point to find.
    EXPECT_THAT(Run("click Core"), HasSubstr(R"("Core" is covered by "Front")"));
}

TEST_F(DriverTest, AStepThatFailsSaysWhyAndEndsTheScript) {
    AddBox("Under", {0, 0}, {40, 40});
    // Added after Under and therefore drawn above it.
    AddBox("Over", {0, 0}, {80, 80});
    AddBox("Off", {100, 0}, {40, 40}).SetActive(false);
    AddBox("Flat", {100, 0}, {40, 40}).SetLocalScale(0);
    AddBox("Away", {900, 0}, {40, 40});
    // The camera stands at z -5 and looks towards larger z, so this part is behind it.
    AddPart("Rear", {0, 0, -20}, 1);
    const std::pair<const char*, const char*> cases[] = {
        {"click Under", "covered by \"Canvas/Over\""},
        {"click ver", "no object"},
        {"click Off", "hidden"},
        {"click Flat", "hidden"},
        {"where Rear", "hidden"},
        {"until Away", "hidden"},
        {"gone Over", "stays visible"},
        {"text Over", "no text"},
        {"drag 1 2 3", "expected \"drag X1"},
        {"frames 1 2", "expected \"frames N"},
        {"key ctrl+nothing", "expected"},
        {"finger -1 began 1 2", "expected \"finger ID"},
        {"finger 0 stationary 1 2", "expected \"finger ID"},
        {"finger 0 began 1", "expected \"finger ID"},
        {"fingers 0 1 2 3 4 5", "expected \"fingers N"},
        {"shot /nowhere/a.png", "/nowhere"},
        {"jump", "no step"},
    };
    // The second step would click Over and leave a record. The empty list afterwards proves that
    // every script ended at its failing step.
    for (const auto& [step, reason] : cases)
        EXPECT_THAT(Run(fmt::format("{}\nclick Over", step)), testing::AllOf(HasSubstr(step), HasSubstr(reason)));
    EXPECT_THAT(clicks, testing::IsEmpty());
}

TEST_F(DriverTest, PrintsAndSavesWhatIsShownFromTheTopLeft) {
    SceneObject& box = AddBox("Box", {-100, 100}, {101, 41});
    box.Get<Image>()->color = colors::Red;
    SceneObject::Create("Caption", &box).Add<Text>().text = "<b>心</b>";
    AddBox("Off", {0, 0}, {40, 40}).SetActive(false);
    // The box is 100 left of the middle at 200. The markup is not printed with the text.
    EXPECT_EQ(Run("frames 1 \n text Box \n where Caption"), "心\n100 49\n");
    // Two spaces of indent mark a level, and the inactive box is left out.
    EXPECT_EQ(Run("tree"), "Canvas  @200 149\n  Box  @100 49\n    Caption  @100 49  \"心\"\n");

    const TempFolder folder;
    ASSERT_EQ(Run("shot " + folder / "a b.png"), "");
    // GetPixel counts rows from the bottom, where the box covers about 230 to 270. Column 140 is
    // inside it but clear of the caption in the middle.
    EXPECT_EQ(ColorDistance(Picture::Load(folder / "a b.png")->GetPixel(140, 250), colors::Red), 0);
}

TEST_F(DriverTest, FingersComeDownMoveAndLiftAsTheWindowPostsThem) {
    // Finger, phase and place from the top left, as each frame raises them.
    std::vector<std::string> seen;
    Object listener;
    // Makes a handler that writes down its own event name. Moves are not listened for, so they
    // show up only as the place where a finger later lifts.
    const auto note = [&](std::string_view what) {
        return [&seen, what](const std::vector<Pointer>& pointers) {
            for (const Pointer& pointer : pointers)
                seen.push_back(fmt::format("{} {} {} {}", pointer.id, what, pointer.position.x,
                                           drive::Hand::Flip(pointer.position).y));
        };
    };
    Pointers::OnPressed().Add(&listener, note("down"));
    Pointers::OnReleased().Add(&listener, note("up"));
    Pointers::OnCancelled().Add(&listener, note("cancelled"));

    EXPECT_EQ(Run("finger 3 began 100 50 \n finger 3 moved 120 60"), "");
    ASSERT_EQ(Input::Touches().size(), 1);
    EXPECT_EQ(Input::Touches()[0].position, drive::Hand::Flip({120, 60}));
    // The row keeps clear of the finger that is held, and lifts where it went.
    EXPECT_EQ(Run("fingers 3 200 150 40 -10 4 \n frames 1"), "");
    EXPECT_EQ(Input::Touches().size(), 1);
    EXPECT_EQ(Run("finger 3 cancelled 130 60 \n frames 1"), "");
    EXPECT_THAT(seen, ElementsAre("3 down 100 50", "0 down 100 150", "1 down 200 150", "2 down 300 150", "0 up 140 140",
                                  "1 up 240 140", "2 up 340 140", "3 cancelled 130 60"));
    EXPECT_THAT(Input::Touches(), testing::IsEmpty());
}

Routine LoadThenSlide(SceneObject* box, int frames) {
    {
        // The loading state lasts as long as this object, so the inner braces end it before the
        // pause that follows.
        const LoadingScope loading;
        co_await Seconds(2);
    }
    co_await Seconds(0.2f);
    for (int frame = 1; frame <= frames; ++frame) {
        RectTransform::Of(*box).SetAnchoredPosition({frame % 100, 0});
        co_await NextFrame();
    }
}

TEST_F(DriverTest, SettlingOutlastsLoadsPausesAndMovement) {
    SceneObject& box = AddBox("Box", {0, 0}, {10, 10});
    Routines::Start(box, LoadThenSlide(&box, 40));
    // The last of 40 frames puts the box 40 right of the middle, at 240. A settle that gave up in
    // the load, the pause or the slide would print less.
    EXPECT_EQ(Run("settle \n where Box"), "240 149\n");
}

TEST_F(DriverTest, TheMonkeyRepeatsItselfSparesQuitControlsAndReportsExceptions) {
    // Fills the left half of the screen, so random clicks would soon hit it if the driver did not
    // spare it.
    AddBox("Button_退出", {-100, 0}, {200, 300}).Get<Button>()->OnClick = [] { Application::Quit(); };
    AddBox("A", {100, 100}, {40, 40});
    Button& faulty = *AddBox("B", {100, -100}, {40, 40}).Get<Button>();
    EXPECT_EQ(Run("monkey 7 60 \n frames 30"), "");
    // Takes the list and leaves it empty, so that the second run with the same numbers can be
    // compared in full.
    const auto first = std::exchange(clicks, {});
    EXPECT_THAT(first, testing::IsSupersetOf({"A 1", "B 1"}));
    EXPECT_EQ(Run("monkey 7 60"), "");
    EXPECT_EQ(clicks, first);

    faulty.OnClick = [] { throw std::runtime_error("a fault"); };
    // Tells the fixture that this one is intended.
    expectedExceptions = 1;
    EXPECT_THAT(Run("monkey 7 60"), testing::ContainsRegex("exception.*Canvas/B"));
    EXPECT_THAT(Run("click Button_退出 \n tree"), HasSubstr("tree: the application has quit with code 0"));
}

Routine HideAfter(SceneObject* object, float seconds) {
    co_await Seconds(seconds);
    object->SetActive(false);
}

TEST_F(DriverTest, TheMonkeyFailsWhereAUserWouldHaveNothingLeftToClick) {
    Button& button = *AddBox("A", {0, 0}, {40, 40}).Get<Button>();
    SceneObject& cover = SceneObject::Create("Cover", &canvas);
    cover.Add<Image>().Transform().SetExtent({400, 300});
    // As a window's animation would, it lifts within a moment of the step.
    Routines::Start(cover, HideAfter(&cover, 1.5f));
    EXPECT_EQ(Run("monkey 3 1"), "");

    // Nothing hides the cover this time, so the user stays stuck.
    cover.SetActive(true);
    EXPECT_THAT(Run("monkey 3 1"), HasSubstr("the user is stuck after step 1, \"key end\": no control can be "
                                             "clicked: \"A\" is covered by \"Canvas/Cover\""));
    cover.SetActive(false);
    button.SetInteractable(false);
    EXPECT_THAT(Run("monkey 3 1"), HasSubstr("every visible control is disabled"));
}

} // namespace
} // namespace soma::test
