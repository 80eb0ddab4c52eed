/*
 * Runs a small tool window made of immediate controls and checks that they answer input, keep
 * their state and vanish when no longer asked for. Tool asks for its controls anew in each Update
 * and stores what they return; the tests find the resulting objects by their labels and post input
 * at their places.
 */
#include "engine/canvas/immediate/Gui.h"

#include "CanvasFixture.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"

namespace soma::test {
namespace {

class Tool : public Component {
public:
    GuiRect place{100, 100, 300, 200};
    Vec2 scrolled;
    bool showsLines = false;
    int clicks = 0;

private:
    void Update() override {
        place = Gui::Window(0, place, "Tool", [&] {
            Gui::Row([&] {
                // The label is new in every frame, so a click counts only if the button stays the
                // same one while its name changes.
                clicks += Gui::Button(fmt::format("Frame {}", ++mFrame));
                showsLines = Gui::Toggle(showsLines, "Lines");
            });
            if (showsLines)
                scrolled = Gui::ScrollBox(scrolled, {.height = 100}, [] {
                    for (int i = 0; i < 30; ++i)
                        Gui::Label(fmt::format("Line {}", i));
                });
        });
        Gui::Button("视频", {.at = GuiRect{500, 170, 100, 60}});
    }

    int mFrame = 0;
};

class GuiTest : public CanvasFixture {
protected:
    GuiTest() = default;
    explicit GuiTest(Size screen) : CanvasFixture(Display::None, screen) {}

    static Rect Where(std::string_view name) {
        const SceneObject* object = World::Find(name);
        // An empty rect stands for an object that is missing as well as for one that is hidden.
        return object ? Canvas::VisibleRect(*object) : Rect{};
    }

    // With no distance this is a click.
    void Drag(Vec2 from, Vec2 by) {
        Input::Post(MouseMoveEvent{from});
        Input::Post(MouseButtonEvent{.down = true});
        Input::Post(MouseMoveEvent{from + by});
        Input::Post(MouseButtonEvent{.down = false});
        Frames(3);
    }

    Tool& tool = SceneObject::Create().Add<Tool>();
};

TEST_F(GuiTest, ControlsAnswerAndLastAsLongAsTheyAreAskedFor) {
    Frames();
    // A GuiRect counts y from the top: 600 - 170 = 430 is the upper edge, and 60 less the lower.
    EXPECT_EQ(Where("视频"), (Rect{{500, 370}, {600, 430}}));
    Drag(Where("Frame 1").Center(), {});
    EXPECT_EQ(tool.clicks, 1);

    Drag(Where("Lines").Center(), {});
    EXPECT_FALSE(Where("Line 0").IsEmpty());
    EXPECT_TRUE(Where("Line 29").IsEmpty());
    Input::Post(MouseMoveEvent{Where("Line 1").Center()});
    Input::Post(WheelEvent{{0, -1}});
    Pass(2);
    EXPECT_GT(tool.scrolled.y, 0);
    // Far beyond the end, so the box must clamp it for the last line to show.
    tool.scrolled.y = 9999;
    Frames();
    EXPECT_FALSE(Where("Line 29").IsEmpty());

    Drag(Where("Title").Center(), {50, -30});
    // Dragging down by 30 lowers y on the screen but raises it in the GuiRect, from 100 to 130.
    EXPECT_EQ(tool.place, (GuiRect{150, 130, 300, 200}));

    tool.SetEnabled(false);
    Frames();
    EXPECT_EQ(World::Find("Gui")->ChildCount(), 0);
}

class GuiOnALargeScreen : public GuiTest {
protected:
    GuiOnALargeScreen() : GuiTest({3840, 2160}) {}
};

TEST_F(GuiOnALargeScreen, KeepsItsShareOfTheScreen) {
    Frames();
    EXPECT_EQ(Gui::Scale(), 3);
    // Everything is three times as large: 500 becomes 1500, and the upper edge is 2160 - 3 * 170 =
    // 1650.
    EXPECT_EQ(Where("视频"), (Rect{{1500, 1470}, {1800, 1650}}));
    Drag(Where("Title").Center(), {150, -90});
    // The drag of 150 and -90 pixels is divided by the scale, so the window moves by 50 and 30
    // units.
    EXPECT_EQ(tool.place, (GuiRect{150, 130, 300, 200}));
}

} // namespace
} // namespace soma::test
