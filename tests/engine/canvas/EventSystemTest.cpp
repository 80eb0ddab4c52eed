/*
 * Sends mouse, touch and key input through the event system and checks which handlers hear it, and
 * in what order. The fixture sets up a panel with a card at the left of the screen and a ball in
 * the middle, seen by a camera, so that UI and colliders can be hit apart or, once the panel is
 * moved, one over the other. Hear logs events by name, and Heard returns the log and empties it.
 */
#include "engine/canvas/events/EventSystem.h"

#include "engine/canvas/WidgetTest.h"
#include "engine/canvas/events/MouseEvents.h"
#include "engine/canvas/events/PhysicsRaycaster.h"
#include "engine/canvas/events/PointerEvents.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

namespace soma::test {
namespace {

// In the hand's coordinates, on a screen of 1280 x 720. The ball lies under Middle, and Corner is
// clear of both the ball and the panel.
const Vec2 Middle{640, 360}, Corner{20, 20};

class CountingCollider : public SphereCollider {
public:
    int casts = 0;

private:
    std::optional<LocalHit> Intersect(const Ray& ray, float maxDistance) override {
        // Counts before the test itself, so a ray that misses counts too.
        ++casts;
        return SphereCollider::Intersect(ray, maxDistance);
    }
};

class EventSystemTest : public WidgetTest {
protected:
    /// A card in a panel at the screen's left, and a ball in its middle.
    EventSystemTest() {
        Show(R"(<Panel name="Panel" size="300" at="-400 0"><Card name="Card" size="100"/></Panel>)");
        SceneObject& camera = SceneObject::Create("Camera");
        camera.SetTag(std::string(Camera::MainTag));
        // From here the ray through Middle meets the ball's front at z = -0.5.
        camera.SetPosition({0, 0, -3});
        camera.Add<Camera>();
        camera.Add<PhysicsRaycaster>();
    }

    void HearPresses(PointerEvents& events) {
        Hear(events.OnDown, "down");
        Hear(events.OnUp, "up");
        Hear(events.OnClick, "click");
    }
    void HearDrags(PointerEvents& events) {
        Hear(events.OnBeginDrag, "begin");
        Hear(events.OnDrag, "drag");
        Hear(events.OnEndDrag, "end");
    }

    SceneObject& ball = SceneObject::Create("Ball");
    CountingCollider& collider = ball.Add<CountingCollider>();
};

TEST_F(EventSystemTest, EnterAndExitReachAncestorsOnce) {
    for (const std::string name : {"Panel", "Card"}) {
        Hear(Get<PointerEvents>(name).OnEnter, "enter " + name);
        Hear(Get<PointerEvents>(name).OnExit, "exit " + name);
    }
    hand.Move(Point("Card"));
    EXPECT_EQ(Heard(), "enter Card, enter Panel");
    // Inside the panel but off the card, so the panel neither exits nor enters again.
    hand.Move(Point("Panel", {0.1f, 0.1f}));
    EXPECT_EQ(Heard(), "exit Card");
    // The mouse rests while the panel vanishes from under it; the exit must come without a move.
    At("Panel").SetLocalScale(0);
    Frames();
    EXPECT_EQ(Heard(), "exit Panel");
}

TEST_F(EventSystemTest, ADragNeedsTheThresholdAndEndsAfterTheRelease) {
    HearPresses(Get<PointerEvents>("Panel"));
    HearDrags(Get<PointerEvents>("Panel"));
    // 3 pixels stay below the threshold, so this is still a click. The press lands on the card and
    // is heard by its ancestor.
    hand.Drag(Point("Card"), Point("Card") + Vec2(3, 0), 1);
    EXPECT_EQ(Heard(), "down, up, click");
    hand.Drag(Point("Card"), Middle, 2);
    // Two steps give two drags, and a drag that has begun takes the place of the click.
    EXPECT_EQ(Heard(), "down, begin, drag, drag, up, end");
}

TEST_F(EventSystemTest, AnAncestorsDragCancelsThePress) {
    HearPresses(Get<PointerEvents>("Card"));
    HearDrags(Get<PointerEvents>("Panel"));
    hand.Drag(Point("Card"), Point("Card") + Vec2(20, 0), 1);
    // The card gets its up before the panel's drag begins, and no click follows.
    EXPECT_EQ(Heard(), "down, up, begin, drag, end");
}

TEST_F(EventSystemTest, CountsQuickClicks) {
    std::vector<int> counts;
    Get<PointerEvents>("Card").OnClick.Add([&](const PointerEvent& event) { counts.push_back(event.clickCount); });
    for (int i = 0; i < 3; ++i)
        hand.Tap(Point("Card"));
    // Click breaks the run, so the count starts at 1 again. The right button's tap adds no entry.
    Click("Card");
    hand.Tap(Point("Card"), MouseButton::Right);
    EXPECT_THAT(counts, testing::ElementsAre(1, 2, 3, 1));
}

TEST_F(EventSystemTest, FingersAreFollowedApartAndACancelledOneDoesNotClick) {
    HearPresses(Get<PointerEvents>("Card"));
    Hear(Get<PointerEvents>("Card").OnExit, "exit");
    Hear(ball.Add<PointerEvents>().OnClick, "ball");
    // Input counts y from the other edge than Point does.
    const Vec2 card = drive::Hand::Flip(Point("Card"));
    for (const TouchEvent& touch : {TouchEvent{0, TouchPhase::Began, card},
                                    {1, TouchPhase::Began, Middle},
                                    {1, TouchPhase::Ended, Middle},
                                    {0, TouchPhase::Cancelled, card}}) {
        Input::Post(touch);
        Frames();
    }
    // Finger 1 clicks the ball while finger 0 still holds the card. The cancelled finger gives an
    // up and an exit, so nothing stays pressed or lit.
    EXPECT_EQ(Heard(), "down, ball, up, exit");
}

TEST_F(EventSystemTest, TheMouseThatAFingerMovedLightsNothingUntilItMovesItself) {
    Hear(Get<PointerEvents>("Card").OnEnter, "enter");
    Hear(Get<PointerEvents>("Card").OnExit, "exit");
    // Where a system moves its pointer along with the finger.
    const Vec2 card = drive::Hand::Flip(Point("Card"));
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        Input::Post(MouseMoveEvent{card});
        Input::Post(TouchEvent{0, phase, card});
        Frames();
    }
    // The mouse now rests on the card with no finger down, and must not enter it.
    Frames();
    EXPECT_EQ(Heard(), "enter, exit");
    hand.Move(Point("Card", {0.6f, 0.6f}));
    EXPECT_EQ(Heard(), "enter");
}

TEST_F(EventSystemTest, APressMovesTheFocus) {
    auto& events = Get<PointerEvents>("Card");
    Hear(events.OnSelect, "select");
    Hear(events.OnMove, "move");
    Hear(events.OnDeselect, "deselect");
    Click("Card");
    hand.Strike({Key::Left});
    // Nothing lies under Corner, so the press there only takes the focus away, and the second key
    // reaches nobody.
    hand.Tap(Corner);
    hand.Strike({Key::Left});
    EXPECT_EQ(Heard(), "select, move, deselect");
}

TEST_F(EventSystemTest, HandlersMayDestroyOrThrow) {
    // The exception must be caught and logged without keeping the release from its handler. That
    // one destroys the panel, and so the click has no one left to go to.
    Get<PointerEvents>("Card").OnDown.Add([] { throw std::runtime_error("broken"); });
    Get<PointerEvents>("Card").OnUp.Add([&] { At("Panel").DestroyNow(); });
    Hear(Get<PointerEvents>("Card").OnClick, "click");
    expectedExceptions = 1;
    Click("Card");
    Frames(2);
    EXPECT_EQ(Heard(), "");
    EXPECT_EQ(canvas->ChildCount(), 0);
}

TEST_F(EventSystemTest, CollidersLieBelowTheUIAndAreNoUI) {
    HearPresses(ball.Add<PointerEvents>());
    Vec3 point;
    ball.Get<PointerEvents>()->OnDown.Add([&](const PointerEvent& event) { point = event.hit.point; });
    hand.Tap(Middle);
    EXPECT_EQ(Heard(), "down, up, click");
    EXPECT_NEAR(point.z, -0.5f, 0.01f);
    EXPECT_FALSE(EventSystem::IsPointerOverUI());

    // The ball hears no drags, yet a movement this long still costs it the click.
    hand.Drag(Middle, Middle + Vec2(30, 0), 3);
    EXPECT_EQ(Heard(), "down, up") << "that turned the camera";

    // Puts the panel over the middle, where it hides the ball from the pointer.
    Get<RectTransform>("Panel").SetAnchoredPosition({});
    hand.Tap(Middle);
    EXPECT_EQ(Heard(), "");
    EXPECT_TRUE(EventSystem::IsPointerOverUI());
}

TEST_F(EventSystemTest, CastsRaysOnlyWhenNeeded) {
    auto& events = ball.Add<PointerEvents>();
    Hear(Get<PointerEvents>("Card").OnEnter, "card");
    Hear(events.OnClick, "click");
    hand.Move(Middle, 5);
    EXPECT_EQ(collider.casts, 0) << "nothing in the scene waits for hovering";

    Hear(events.OnEnter, "enter");
    Hear(events.OnExit, "exit");
    // The first move after someone listens for hovering costs one ray; the five frames at rest
    // cost none.
    hand.Move(Middle + Vec2(1, 0));
    Frames(5);
    EXPECT_EQ(collider.casts, 1);

    hand.Press();
    hand.Move(Middle + Vec2(60, 0), 6);
    EXPECT_EQ(collider.casts, 2) << "one for the press, none for the drag";
    hand.Release();

    ball.SetPosition({5, 0, 0});
    // The mouse does not move here, so a resting pointer too has to notice in time that the ball
    // has gone.
    Pass(0.5f);
    EXPECT_THAT(Heard(), testing::EndsWith("enter, exit"));
}

TEST_F(EventSystemTest, TheMouseChannelIgnoresTheUIButNotOtherColliders) {
    auto& mouse = ball.Add<MouseEvents>();
    Hear(mouse.OnEnter, "enter");
    Hear(mouse.OnExit, "exit");
    Hear(mouse.OnDown, "down");
    Hear(mouse.OnUp, "up");
    int overs = 0;
    mouse.OnOver.Add([&] { ++overs; });
    // The panel now covers the ball, which would keep PointerEvents from hearing anything.
    Get<RectTransform>("Panel").SetAnchoredPosition({});
    hand.Drag(Middle, Corner, 1);
    // The up goes to the object that was pressed, even after the pointer has left it.
    EXPECT_EQ(Heard(), "enter, down, exit, up");

    hand.Move(Middle);
    // The move above ran frames of its own, which have counted already.
    overs = 0;
    Frames(3);
    EXPECT_EQ(overs, 3);
    // Stands between the camera and the ball: the ball is left, and the tap does not reach it.
    SceneObject::Create("Wall").Add<BoxCollider>().center = {0, 0, -1.5f};
    hand.Tap(Middle);
    EXPECT_EQ(Heard(), "enter, exit");
}

} // namespace
} // namespace soma::test
