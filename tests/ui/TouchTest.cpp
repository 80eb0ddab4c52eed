/*
 * Feeds mouse, wheel and finger events to the interchangeable touch sources and to listeners on a
 * box in the scene, and compares what they raise as text. Install or a direct Regist makes one
 * source the current ITouchEvent; Raised then posts events, runs frames and updates that source.
 * Callbacks append to the shared string heard through Note, so an expectation covers both which
 * events came and their order. A source therefore has to be registered before Raised is called.
 */
#include "ViewTest.h"
#include "engine/canvas/events/PhysicsRaycaster.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "ui/input/GestureTouchEvent.h"
#include "ui/input/MouseTouch.h"
#include "ui/input/MultiFingerTouch.h"
#include "ui/input/ObjectMouseEvent.h"
#include "ui/input/ObjectTriggerEvent.h"

namespace soma::test {
namespace {

class TouchTest : public ViewTest {
protected:
    template <class Source>
    Source& Install() {
        // The local pointer ends with this function, so the returned reference relies on the
        // context keeping the source. The handlers below capture the fixture, which must outlive
        // whatever the source still raises.
        const auto source = std::make_shared<Source>();
        SimpleContext::Regist<ITouchEvent>(source);
        source->OnRotateAction = [this](float x, float y) { Note(fmt::format("rotate {:.3g} {:.3g}", x, y)); };
        source->OnMoveAction = [this](float x, float y) { Note(fmt::format("move {:.3g} {:.3g}", x, y)); };
        source->OnScaleAction = [this](float scale) { Note(fmt::format("scale {:.3g}", scale)); };
        // Only x is noted for a press or release, which is why the tests give their points
        // distinct x values.
        source->TouchPressAction = [this](Vec2 at) { Note(fmt::format("press {}", at.x)); };
        source->TouchReleaseAction = [this](Vec2 at) { Note(fmt::format("release {}", at.x)); };
        return *source;
    }

    /// A box in the middle of the screen.
    template <class Listener>
    Listener& Box() {
        SceneObject& camera = SceneObject::Create("Camera");
        // The camera stands back along z and the box stays at its default position, which puts it
        // in view at the middle of the screen. The raycaster is what lets pointer events find the
        // collider.
        camera.SetPosition({0, 0, -3});
        camera.Add<Camera>();
        camera.Add<PhysicsRaycaster>();
        auto& listener = SceneObject::Create("Box").Add<BoxCollider>().Owner().Add<Listener>();
        listener.OnEnter = [this] { Note("enter"); };
        listener.OnExit = [this] { Note("exit"); };
        listener.OnClickDown = [this] { Note("down"); };
        listener.OnClickUp = [this] { Note("up"); };
        listener.OnClick = [this] { Note("click"); };
        return listener;
    }

    /// What one frame with these events raises.
    std::string Raised(std::initializer_list<InputEvent> events) {
        heard.clear();
        for (const InputEvent& event : events)
            Input::Post(event);
        // One frame runs even for an empty list, which lets a test see what a source reports when
        // nothing happens. Further frames follow while input is pending, so a press and release
        // posted together are both handled before the text is returned.
        do {
            Frames();
            SimpleContext::Get<ITouchEvent>()->OnUpdate();
        } while (Input::HasPending());
        return heard;
    }
    std::string Fingers(TouchPhase phase, float first, float second) {
        return Raised({TouchEvent{0, phase, {first, 100}}, TouchEvent{1, phase, {second, 100}}});
    }
    void Note(const std::string& what) { heard += (heard.empty() ? "" : ", ") + what; }

    // Raised empties this first, but Point and SetButton do not, so notes made by those pile up
    // until the next Raised.
    std::string heard;
};

TEST_F(TouchTest, AStillTapStaysDownUntilThePointerMovesAndADragRotates) {
    auto& touch = Install<GestureTouchEvent>();
    Point({100, 100});
    EXPECT_EQ(Raised({MouseButtonEvent{}, MouseButtonEvent{.down = false}}), "press 100, release 100");
    // The release has been reported, yet the source still counts as down and not up until the
    // pointer moves.
    EXPECT_TRUE(touch.TouchDown());
    EXPECT_FALSE(touch.TouchUp());
    EXPECT_EQ(Raised({MouseMoveEvent{{200, 100}}}), "");
    EXPECT_FALSE(touch.TouchDown());
    EXPECT_EQ(touch.TouchPosition(), Vec2(200, 100));

    SetButton(true);
    // The pointer moved by (40, -20) and the rotation is a twentieth of that, (2, -1).
    // TouchDeltaPosition keeps the unscaled movement.
    EXPECT_EQ(Raised({MouseMoveEvent{{240, 80}}}), "rotate 2 -1");
    EXPECT_EQ(touch.TouchDeltaPosition(), Vec2(40, -20));
    EXPECT_THAT(Raised({MouseButtonEvent{.down = false}}), testing::EndsWith("rotate 0 0, release 240"));
    EXPECT_EQ(touch.TouchDeltaPosition(), Vec2());

    // After clearing, a press and drag raise nothing and the helper object is gone from the scene.
    touch.OnClear();
    EXPECT_EQ(Raised({MouseButtonEvent{}, MouseMoveEvent{{400, 80}}}), "");
    EXPECT_EQ(World::Find("Finger Toucher"), nullptr);
}

TEST_F(TouchTest, TwoFingersMoveOnlyWhileTheirPinchIsSteadyAndAlwaysReportAHalt) {
    Install<GestureTouchEvent>();
    Fingers(TouchPhase::Began, 100, 200);
    // Both fingers move by 10, so their distance stays 100: the scale is 0 and the move is 10 *
    // 0.03 = 0.3.
    EXPECT_EQ(Fingers(TouchPhase::Moved, 110, 210), "move 0.3 0, scale 0");
    EXPECT_EQ(Fingers(TouchPhase::Moved, 210, 310), "move 3 0, scale 0");
    // Only the second finger moves, widening the gap from 100 to 120. The 20 gained give a scale
    // of 0.3, and no move is reported although the midpoint shifted.
    EXPECT_EQ(Fingers(TouchPhase::Moved, 210, 330), "scale 0.3");
    EXPECT_EQ(Raised({}), "move 0 0, scale 0");
    EXPECT_THAT(Fingers(TouchPhase::Ended, 210, 330), testing::StartsWith("move 0 0, release"));

    // A wheel notch is a pinch of its own, and the next drag moves from its first step.
    EXPECT_EQ(Raised({WheelEvent{{0, 1}}}), "scale 0.48, move 0 0");
    Fingers(TouchPhase::Began, 100, 200);
    EXPECT_EQ(Fingers(TouchPhase::Moved, 110, 210), "move 0.3 0, scale 0");
    // Lifted here, so that the halt is not reported to a test that is already being torn down.
    EXPECT_THAT(Fingers(TouchPhase::Ended, 110, 210), testing::EndsWith("move 0 0, release 110"));
}

TEST_F(TouchTest, TheMouseSourceKeepsTheMovementOfARightDrag) {
    auto& touch = Install<MouseTouch>();
    Point({100, 100});
    EXPECT_THAT(Raised({MouseButtonEvent{MouseButton::Right}}), testing::EndsWith("press 100"));
    // The drag of (20, 10) is reported at a tenth, (2, 1). Unlike the gesture source, this one
    // stores the scaled value as its delta.
    EXPECT_EQ(Raised({MouseMoveEvent{{120, 110}}, WheelEvent{{0, 1}}}), "move 2 1, rotate 0 0, scale 0.1");
    EXPECT_EQ(touch.TouchDeltaPosition(), Vec2(2, 1));
}

TEST_F(TouchTest, TheFingerSourceMeasuresAPinchFromWhenTheSecondFingerCame) {
    Install<MultiFingerTouch>();
    EXPECT_EQ(Raised({TouchEvent{0, TouchPhase::Began, {50, 100}}}), "press 50");
    EXPECT_EQ(Raised({TouchEvent{0, TouchPhase::Moved, {100, 100}}}), "rotate 0.5 0");
    // The second finger lands at 300 while the first is at 100, so the pinch starts from a
    // distance of 200.
    Raised({TouchEvent{1, TouchPhase::Began, {300, 100}}});
    EXPECT_EQ(Fingers(TouchPhase::Moved, 110, 290), "scale -0.5");
    // The distance is now 220, 20 more than at the start, hence 0.5. Measured from the previous
    // 180 it would be 40 more and the result twice as large.
    EXPECT_EQ(Fingers(TouchPhase::Moved, 90, 310), "scale 0.5");
}

TEST_F(TouchTest, AnObjectIsClickedOnlyQuicklyAndNeverThroughUI) {
    // Press and release notes from the source are dropped so that the text holds just the box's
    // own events.
    Install<GestureTouchEvent>().TouchPressAction.Clear();
    SimpleContext::Get<ITouchEvent>()->TouchReleaseAction.Clear();
    Box<ObjectMouseEvent>();
    EXPECT_EQ(Raised({MouseMoveEvent{Middle}}), "enter");
    // The release comes five or seven frames after the press; the shorter hold still counts as a
    // click, the longer one gives only "up".
    for (const auto& [frames, expected] : {std::pair(5, "up, click"), std::pair(7, "up")}) {
        EXPECT_EQ(Raised({MouseButtonEvent{}}), "down");
        Frames(frames - 1);
        EXPECT_EQ(Raised({MouseButtonEvent{.down = false}}), expected);
    }

    SceneObject::Create("Cover", World::Find("UICanvas")).Add<Image>();
    // The cover takes both button events, and not even an exit is noted for the box beneath it.
    EXPECT_EQ(Raised({MouseButtonEvent{}, MouseButtonEvent{.down = false}}), "");
}

TEST_F(TouchTest, AnObjectsTriggerPassesOnTheEventsOfADrag) {
    // Raised needs some registered source to update; this plain one has no handlers attached and
    // so adds no notes.
    SimpleContext::Regist<ITouchEvent>(std::make_shared<TouchEventBase>());
    auto& trigger = Box<ObjectTriggerEvent>();
    trigger.OnBeginDragHandle = [this] { Note("begin"); };
    trigger.OnDragHandle = [this](const PointerEvent& event) { Note(fmt::format("drag {}", event.position.x)); };
    trigger.OnEndDragHandle = [this] { Note("end"); };

    Point(Middle);
    EXPECT_EQ(heard, "enter");
    EXPECT_EQ(Raised({MouseButtonEvent{}, MouseButtonEvent{.down = false}}), "down, up, click");
    EXPECT_EQ(Raised({MouseButtonEvent{}, MouseMoveEvent{{1200, 360}}}), "down, begin, drag 1200");
    // The pointer ended the drag at 1200, and its exit may be noted before the release, after it
    // or not at all. A click is not allowed by the pattern, since the press became a drag.
    EXPECT_THAT(Raised({MouseButtonEvent{.down = false}}), testing::MatchesRegex("(exit, )?up, end(, exit)?"));
}

} // namespace
} // namespace soma::test
