/*
 * Feeds mouse, touch and key events into the input queue and compares what comes out with short
 * written records. Events posted together are worked off over as many frames as they need; the
 * pointers report first presses and movements, and gestures on two scene objects turn them into
 * drags and pinches. One gesture takes a single pointer, the other two to ten, so the records show
 * which of them is in charge. Polling of keys and the parsing of key names are checked apart from
 * the pointers.
 */
#include "engine/input/Input.h"

#include "engine/input/Pointers.h"
#include "engine/input/ScreenTransformGesture.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace soma::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum MouseButton;
using enum TouchPhase;

/// Writes down what the pointers and the two usual gestures report.
class InputTest : public EngineTest, public Object {
protected:
    InputTest() {
        Watch(Pointers::OnPressed(), "pressed");
        Watch(Pointers::OnUpdated(), "updated");
        Watch(Pointers::OnReleased(), "released");
        Watch(Pointers::OnRemoved(), "removed");
        Watch(Pointers::OnCancelled(), "cancelled");
        AddGesture("one", 1, 1);
        AddGesture("two", 2, 10);
    }

    /// All at once, as after a slow frame.
    void Burst(std::initializer_list<InputEvent> events) {
        for (const InputEvent& event : events)
            Input::Post(event);
        // One frame need not take all that was posted: a press and a release of the same button
        // have to be seen apart, so frames run until the queue is empty.
        while (Input::HasPending())
            Frames();
    }

    std::vector<std::string> TakeGestures() { return std::exchange(gestures, {}); }

    std::vector<std::string> pointers, gestures;

private:
    void Watch(Pointers::Event& event, std::string name) {
        // Notes the first pointer's x and nothing else; To and Finger keep y at 50, so x tells all
        // the movement there is.
        event.Add(this, [this, name](const std::vector<Pointer>& concerned) {
            pointers.push_back(fmt::format("{} {}", name, concerned.front().position.x));
        });
    }

    void AddGesture(std::string name, int fewest, int most) {
        auto& gesture = SceneObject::Create().Add<ScreenTransformGesture>();
        gesture.MinPointers = fewest;
        gesture.MaxPointers = most;
        gesture.Transformed.Add(this, [this, name, &gesture] {
            gestures.push_back(fmt::format("{} {} x{:.2f}", name, gesture.DeltaPosition().x, gesture.DeltaScale()));
        });
        gesture.TransformCompleted.Add(this, [this, name] { gestures.push_back(name + " ends"); });
    }
};

MouseMoveEvent To(float x) {
    return {{x, 50}};
}

TouchEvent Finger(int finger, TouchPhase phase, float x) {
    return {finger, phase, {x, 50}};
}

TEST_F(InputTest, ClicksWithinOneFrameKeepTheirOrderAndPlaces) {
    // The moves to 5 and 10 come before a press and merge into one update at 10. The tremble to 11
    // is reported before the release. The second move to 11 changes nothing and gives no update,
    // while the quick second click keeps its own press and release at 11, ahead of the move to 90.
    Burst({To(5), To(10), MouseButtonEvent{Left, true}, To(11), MouseButtonEvent{Left, false}, To(11),
           MouseButtonEvent{Left, true}, MouseButtonEvent{Left, false}, To(90)});
    Frames(2);
    EXPECT_THAT(pointers, ElementsAre("updated 10", "pressed 10", "updated 11", "released 11", "removed 11",
                                      "pressed 11", "released 11", "removed 11", "updated 90"));
    EXPECT_THAT(gestures, IsEmpty()) << "a tremble is no drag";
}

TEST_F(InputTest, FingersTapAndAreCancelled) {
    // The same finger number serves two touches in turn. A cancelled one is neither released nor
    // removed, and finger 9, which moves without having begun, leaves no trace.
    Burst({Finger(3, Began, 10), Finger(3, Ended, 10), Finger(3, Began, 20), Finger(3, Cancelled, 20),
           Finger(9, Moved, 70)});
    Frames();
    EXPECT_THAT(pointers, ElementsAre("pressed 10", "released 10", "removed 10", "pressed 20", "cancelled 20"));
    EXPECT_THAT(Input::Touches(), IsEmpty());
}

TEST_F(InputTest, PollingSeesEveryQuickShortcutOnceAndNoRepeats) {
    // Control is held for three downs of D, the second of them a repeat without a release between.
    // That makes two shortcuts for polling, yet three downs with control in the event list. The
    // last D comes after control is up and counts for neither.
    for (const KeyEvent event : {KeyEvent{Key::LeftControl},
                                 {Key::D},
                                 {Key::D},
                                 {Key::D, false},
                                 {Key::D},
                                 {Key::D, false},
                                 {Key::LeftControl, false},
                                 {Key::D}})
        Input::Post(event);
    int shortcuts = 0;
    std::vector<bool> downsWithControl;
    while (Input::HasPending()) {
        Frames();
        shortcuts += Input::IsHeld(Key::LeftControl) && Input::WasPressed(Key::D);
        for (const InputEvent& event : Input::Events())
            if (const auto& key = std::get<KeyEvent>(event); key.key == Key::D && key.down)
                downsWithControl.push_back(key.modifiers.control);
    }
    EXPECT_EQ(shortcuts, 2);
    EXPECT_THAT(downsWithControl, ElementsAre(true, true, true, false));
    // D is still down from the last event above, so this is one more repeat: held, but not pressed
    // anew.
    Burst({KeyEvent{Key::D}});
    EXPECT_TRUE(Input::IsHeld(Key::D));
    EXPECT_FALSE(Input::WasPressed(Key::D));
}

TEST_F(InputTest, ALeftDragReportsAllItsMovementAndNoHover) {
    Burst({To(0)});
    Burst({To(100), MouseButtonEvent{Left, true}, To(102)});
    // The two units moved in the burst before were too few for a drag and gave no report. They are
    // not lost: the first report holds the whole way from the press, 110 - 100 = 10.
    Burst({To(110)});
    Burst({To(130), MouseButtonEvent{Left, false}, To(300)});
    EXPECT_THAT(gestures, ElementsAre("one 10 x1.00", "one 20 x1.00", "one ends"));
}

TEST_F(InputTest, TheMousePansAndPinchesLikeTwoFingers) {
    for (const MouseButton button : {Right, Middle}) {
        Burst({To(100), MouseButtonEvent{button, true}, To(140)});
        // The button stays down without moving over these frames, which must give a single report
        // of 0 and not one for each frame.
        Frames(3);
        Burst({MouseButtonEvent{button, false}});
        EXPECT_THAT(TakeGestures(), ElementsAre("two 40 x1.00", "two 0 x1.00", "two ends")) << "rest is reported once";
    }
    EXPECT_THAT(pointers, testing::Each(testing::StartsWith("updated"))) << "only the left button presses";

    Burst({WheelEvent{{0, 1}}});
    Frames();
    EXPECT_THAT(TakeGestures(), ElementsAre("two 0 x1.32", "two ends"));
    Burst({WheelEvent{{0, -40}}});
    EXPECT_THAT(TakeGestures(), ElementsAre("two 0 x0.04", "two ends")) << "a spun wheel gives no negative ratio";
}

TEST_F(InputTest, ASecondFingerTakesOverWithoutAJump) {
    Burst({Finger(0, Began, 80), Finger(0, Moved, 100)});
    Burst({Finger(1, Began, 200)});
    EXPECT_THAT(TakeGestures(), ElementsAre("one 20 x1.00", "one 0 x1.00", "one ends"));
    // Both moves must fall into one frame to give one report. The middle goes from (100 + 200) / 2
    // = 150 to (90 + 240) / 2 = 165, so 15, and the distance from 100 to 150, so x1.50.
    Burst({Finger(0, Moved, 90), Finger(1, Moved, 240)});
    Burst({Finger(0, Ended, 90)});
    // Measured from this finger's own last place, 250 - 240 = 10; measured from the middle at 165,
    // the drag would jump by 85.
    Burst({Finger(1, Moved, 250)});
    EXPECT_THAT(TakeGestures(), ElementsAre("two 15 x1.50", "two 0 x1.00", "two ends", "one 10 x1.00"));
}

TEST(KeyNames, AreThoseOfPeopleAndOfTheSystem) {
    // Case, hyphens and the system's own spellings are accepted, and both Enter keys count as one;
    // a name that fits no key gives an empty result.
    const std::pair<const char*, std::optional<Key>> cases[] = {{"a", Key::A},
                                                                {"7", Key::Digit7},
                                                                {"page-up", Key::PageUp},
                                                                {"Right Ctrl", Key::RightControl},
                                                                {"F12", Key::F12},
                                                                {"Keypad Enter", Key::Return},
                                                                {"Left Shift", Key::LeftShift},
                                                                {"-", {}},
                                                                {"", {}},
                                                                {"é", {}}};
    for (const auto& [name, key] : cases)
        EXPECT_EQ(ParseKey(name), key) << name;
}

} // namespace
} // namespace soma::test
