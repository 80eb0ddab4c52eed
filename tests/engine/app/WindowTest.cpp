/*
 * Drives a real window on a virtual X display through xdotool and checks what the engine makes of
 * it. Input and window changes arrive asynchronously, so a test sends a command, runs frames until
 * the effect shows, and only then sends what depends on it. Desktop coordinates count down from
 * the top, the engine's mouse position up from the bottom of the window.
 */
#include "engine/app/Window.h"

#include "engine/app/Screen.h"
#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/input/TextInput.h"
#include "support/EngineTest.h"
#include "support/VirtualDisplay.h"

namespace soma::test {
namespace {

/// A real window, 400 x 300, with its corner at 100, 50 of the desktop.
class WindowTest : protected VirtualDisplay, public EngineTest {
protected:
    WindowTest() : EngineTest(Display::Window, {400, 300}) {
        Window::SetPosition({100, 50});
        id = FindWindow();
        // Keys go to the focused window, so the constructor waits for the focus before any test
        // types.
        Xdotool({"windowfocus", "--sync", id});
    }

    std::string id;
};

TEST_F(WindowTest, TheSystemsInputArrivesInOurTerms) {
    // X button 3 is the right one and button 4 a wheel step up.
    Xdotool({"mousemove", "130", "60", "click", "3", "click", "4"});
    ASSERT_TRUE(RunUntil([] { return Input::WasPressed(MouseButton::Right); }));
    // 130 - 100 = 30 across; 60 - 50 = 10 down, which from the bottom is 300 - 1 - 10 = 289.
    EXPECT_EQ(Input::MousePosition(), Vec2(30, 289));
    ASSERT_TRUE(RunUntil([] { return Input::Wheel().y == 1; }));

    Xdotool({"key", "ctrl+Page_Up"});
    ASSERT_TRUE(RunUntil([] { return Input::WasPressed(Key::PageUp); }));
    EXPECT_TRUE(Input::HeldModifiers().control);

    TextInput::Begin();
    Xdotool({"type", "a B"});
    std::string typed;
    // The characters may come in over several frames, so each frame's events are added up until
    // three bytes are there.
    EXPECT_TRUE(RunUntil([&] {
        for (const InputEvent& event : Input::Events())
            if (const auto* text = std::get_if<TextEvent>(&event))
                typed += text->text;
        return typed.size() >= 3;
    }));
    EXPECT_EQ(typed, "a B");

    Clipboard::SetText("角膜");
    EXPECT_EQ(Clipboard::Text(), "角膜");
}

TEST_F(WindowTest, IsTitledResizedAndDragged) {
    Window::SetTitle("3D播放器");
    EXPECT_TRUE(RunUntil([&] { return Xdotool({"getwindowname", id}) == "3D播放器"; }));

    Xdotool({"windowsize", id, "640", "480"});
    ASSERT_TRUE(RunUntil([] { return Screen::Extent() == Size(640, 480); }));
    EXPECT_EQ(Window::Resolutions().back().size, Size(1600, 1000));

    Xdotool({"mousemove", "150", "70", "mousedown", "1"});
    // The press must have reached the engine before the drag begins.
    ASSERT_TRUE(RunUntil([] { return Input::IsHeld(MouseButton::Left); }));
    Window::BeginDrag();
    Xdotool({"mousemove_relative", "100", "200"});
    // The corner moves as far as the pointer: 100 + 100 and 50 + 200.
    ASSERT_TRUE(RunUntil([] { return Window::Position() == Size(200, 250); }));

    Xdotool({"mouseup", "1", "mousemove_relative", "50", "30"});
    // The button is up, so the window stays while the pointer goes on to 300, 300 on the desktop.
    // That is 100, 50 within the window, and 480 - 1 - 50 = 429.
    ASSERT_TRUE(RunUntil([] { return Input::MousePosition() == Vec2(100, 429); }));
    EXPECT_EQ(Window::Position(), Size(200, 250));
}

TEST(WindowPlacement, FitsTheScreenInItsShapeAndStandsInTheMiddle) {
    // Set up by hand, without the fixture, since the display needs its own size before an
    // application opens.
    const VirtualDisplay display({1024, 768});
    const struct {
        Size wanted;
        const char* geometry;
    } cases[] = {
        {{1280, 720}, "X=0 Y=96 WIDTH=1024 HEIGHT=576"},
        {{800, 1200}, "X=256 Y=0 WIDTH=512 HEIGHT=768"},
        {{800, 600}, "X=112 Y=84 WIDTH=800 HEIGHT=600"},
    };
    // A window too large shrinks by one factor for both sides: 1280 x 720 times 0.8 is 1024 x 576,
    // with (768 - 576) / 2 = 96 above it. One that fits keeps its size.
    for (const auto& [wanted, geometry] : cases) {
        const Application app({.display = Display::Window, .size = wanted});
        const std::string shell = display.Xdotool({"getwindowgeometry", "--shell", display.FindWindow()});
        std::string seen;
        // Drops the two lines that do not describe the geometry; the window's id is not known
        // beforehand.
        for (const std::string_view line : strings::Split(shell, '\n'))
            if (!line.starts_with("WINDOW=") && !line.starts_with("SCREEN="))
                seen += (seen.empty() ? "" : " ") + std::string(line);
        EXPECT_EQ(seen, geometry) << wanted.x << " x " << wanted.y;
    }
}

} // namespace
} // namespace soma::test
