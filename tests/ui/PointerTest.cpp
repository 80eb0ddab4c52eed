/*
 * Drives pointer input at a square image on the UI canvas and checks what listeners, drags,
 * raycast queries, coordinate conversion and button lists make of it. The fixture anchors a 200 by
 * 200 square at the centre, so input at Middle lands on it. Handlers write to local strings or
 * move the square, and the tests then compare that text or position.
 */
#include "ViewTest.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/render/Camera.h"
#include "ui/UIUtil.h"
#include "ui/pointer/DragUI.h"
#include "ui/pointer/UIButton.h"

namespace soma::test {
namespace {

struct Pointing : ViewTest {
    Pointing() {
        square.Add<Image>();
        rectangle.SetAnchor(Anchor::Center);
        rectangle.SetExtent({200, 200});
    }

    // The order of these three members matters: they are initialised as declared, and each needs
    // the one before it. The constructor body then uses the last two.
    SceneObject& canvas = *UI().CanvasObject();
    SceneObject& square = SceneObject::Create("Square", &canvas);
    RectTransform& rectangle = RectTransform::Of(square);
};

TEST_F(Pointing, OfThreeQuickClicksTheSecondIsADoubleClickAndTheThirdNothing) {
    std::string heard;
    UIEventListener::AddListener(&square, EventTriggerType::OnClick, [&] { heard += "click "; });
    UIEventListener::AddListener(&square, EventTriggerType::OnDbClick, [&] { heard += "double "; });
    // A null target with an empty handler has to be accepted without disturbing the listeners
    // added above.
    UIEventListener::AddListener(nullptr, EventTriggerType::OnClick, {});
    for (int i = 0; i < 3; ++i)
        Click(Middle);
    EXPECT_EQ(heard, "click double ");
    // No scroll handler was added, so the listener must not claim scroll events.
    EXPECT_FALSE(square.Get<UIEventListener>()->Wants(EventKind::Scroll));
}

TEST_F(Pointing, ADragIsPinnedToItsRangeOnEachAxisAlone) {
    DragUI drag;
    drag.Range = {100, 100};
    const RectTransform& parent = RectTransform::Of(canvas);
    auto& listener = UIEventListener::GetListener(square);
    listener.onBeginDrag = [&](const EventData& event) { drag.OnBeginDrag(parent, rectangle, event); };
    listener.onDrag = [&](const EventData& event) { drag.OnDrag(parent, rectangle, event); };
    Point(Middle);
    SetButton(true);
    Point(Middle + Vec2(40, 0));
    // The pointer is now 400 right and 30 up from where the drag began. With a range of 100 on
    // both axes, x is cut to 100 while y keeps its 30.
    Point(Middle + Vec2(400, 30));
    EXPECT_EQ(rectangle.AnchoredPosition(), Vec2(100, 30));
}

TEST_F(Pointing, OnlyTheUICanvasCountsAsUnderThePointer) {
    SceneObject& other = SceneObject::Create("Marks");
    other.Add<Canvas>();
    SceneObject::Create("Cover", &other).Add<Image>();
    canvas.SetActive(false);
    canvas.SetActive(true);
    Frames();
    EXPECT_FALSE(UIUtil::CheckUIRayCast());
    EXPECT_TRUE(UIUtil::CheckUIRayCast({5, 5}));
    // The pointer has not moved since the check that returned false; only the stretched square
    // makes the same call return true.
    rectangle.Stretch();
    EXPECT_TRUE(UIUtil::CheckUIRayCast());
}

TEST_F(Pointing, WorldPointsBecomeCanvasUnitsUnlessTheyAreBehindTheCamera) {
    Camera& camera = SceneObject::Create().Add<Camera>();
    camera.Owner().SetTag("MainCamera");
    canvas.Add<CanvasScaler>();
    const Vec3 ahead = UIUtil::WorldToUI(*canvas.Get<Canvas>(), camera, camera.ScreenToWorldPoint({960, 180, 5}));
    EXPECT_NEAR(ahead.x, 480, 0.1);
    EXPECT_NEAR(ahead.y, -300, 0.1);
    // A point behind the camera yields this fixed position instead of a projected one.
    EXPECT_EQ(UIUtil::WorldToUI(*canvas.Get<Canvas>(), camera, {0, 0, -5}), Vec3(10000, 10000, 0));
}

struct Choice : IButtonInfo {
    explicit Choice(bool enable) : enabled(enable) {}
    std::string GetID() const override { return enabled ? "on" : "off"; }
    std::string GetName() const override { return "name"; }
    bool GetEnable() const override { return enabled; }
    bool enabled;
};

TEST_F(Pointing, OnlyTheEnabledRecordsOfAButtonListCanBeClicked) {
    square.Add<UIButton>();
    // The template itself is hidden, so only the buttons made from it can receive the clicks.
    square.SetActive(false);
    std::string picked;
    const auto buttons = UIUtil::CreateButtonList(std::vector{Choice(true), Choice(false)}, square,
                                                  [&](std::string id) { picked += id; });
    Click(Middle);
    // With the disabled button hidden, the second click reaches the enabled one. Had the first
    // click also got through, picked would read "onon".
    buttons[1]->SetActive(false);
    Click(Middle);
    EXPECT_EQ(picked, "on");
}

} // namespace
} // namespace soma::test
