#include "media/notes/PencilLineMgr.h"

#include "engine/app/EngineClasses.h"
#include "engine/assets/Builtin.h"
#include "engine/input/Input.h"
#include "framework/services/SimpleContext.h"
#include "media/MediaClasses.h"
#include "support/EngineTest.h"
#include "ui/input/GestureTouchEvent.h"

namespace soma::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A hundred pixels are one unit of the world.
struct Pen : EngineTest {
    Pen() {
        RegisterEngineClasses();
        RegisterMediaClasses();
        SimpleContext::Regist<ITouchEvent>(touch);
        camera.orthographic = true;
        camera.orthographicSize = 3.6f;
    }

    void Post(const InputEvent& event) {
        Input::Post(event);
        Frames();
        touch->OnUpdate();
    }
    /// Presses at the first point and drags through the others, all from the middle of the screen.
    void Draw(const std::vector<Vec2>& points) {
        const Vec2 middle{640, 360};
        Post(MouseMoveEvent{middle + points[0]});
        Post(MouseButtonEvent{MouseButton::Left, true});
        pen.LineFeatureOnClickBegan(*Builtin::Load<Template>("Prefabs/DrawLine/Line"));
        for (const Vec2& point : std::span(points).subspan(1)) {
            Post(MouseMoveEvent{middle + point});
            pen.LineFeatureOnClickHold();
        }
        pen.LineFeatureOnClickReleased();
        Post(MouseButtonEvent{MouseButton::Left, false});
    }
    std::vector<LineRenderer*> Lines() { return sheet.GetAllInChildren<LineRenderer>(); }
    std::vector<int> Orders() {
        std::vector<int> orders;
        for (const LineRenderer* line : Lines())
            orders.push_back(line->sortingOrder);
        return orders;
    }

    std::shared_ptr<GestureTouchEvent> touch = std::make_shared<GestureTouchEvent>();
    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
    SceneObject& sheet = SceneObject::Create("Sheet");
    PencilLineMgr pen{sheet, &camera};
};

MATCHER_P2(IsAt, x, y, "") {
    return glm::distance(arg, Vec3(x, y, 5)) < 0.001f;
}

TEST_F(Pen, ATapIsADotAndPointsTooNearAreDropped) {
    Draw({{100, 0}});
    Draw({{0, 0}, {1, 0}, {4, 0}, {8, 0}});
    EXPECT_THAT(Lines().at(0)->points, ElementsAre(IsAt(1, 0), IsAt(0.985f, -0.015f)));
    EXPECT_THAT(Lines().at(1)->points, ElementsAre(IsAt(0, 0), IsAt(0.01f, 0), IsAt(0.08f, 0)));
}

TEST_F(Pen, AnArrowIsStraightAndATapMakesNone) {
    pen.SetArrowOrPencil(true);
    Draw({{0, 0}, {50, 80}, {200, 0}});
    Draw({{0, 100}});
    ASSERT_EQ(Lines().size(), 2u);
    EXPECT_THAT(Lines()[0]->points, ElementsAre(IsAt(0, 0), IsAt(2, 0)));
    EXPECT_THAT(Lines()[1]->points, ElementsAre(IsAt(2, 0), IsAt(2.25f, 0)));
    pen.Undo();
    EXPECT_THAT(Lines(), IsEmpty());
}

TEST_F(Pen, ANewStrokeDiscardsTheUndoneOnes) {
    for (int i = 0; i < 3; ++i)
        Draw({{0, 0}});
    for (int i = 0; i < 4; ++i)
        pen.Undo();
    pen.Redo();
    Draw({{0, 0}});
    pen.Redo();
    EXPECT_THAT(Orders(), ElementsAre(0, 3));
    EXPECT_EQ(sheet.ChildCount(), 2);

    pen.Undo();
    pen.Clear();
    pen.Redo();
    Draw({{0, 0}});
    pen.SetRoundedEdges(false);
    Draw({{0, 0}, {50, 0}});
    EXPECT_THAT(Orders(), ElementsAre(0));
}

TEST_F(Pen, DripsRunStraightDown) {
    pen.SetWhetherCreatPaintLine(true);
    Draw({{0, 0}, {20, 0}, {40, 0}, {60, 0}, {80, 0}, {100, 0}, {120, 0}});
    Pass(1);
    ASSERT_EQ(Lines().size(), 2u);
    const LineRenderer& drip = *Lines()[1];
    EXPECT_EQ(drip.points.at(1).x, drip.points[0].x);
    EXPECT_LT(drip.points[1].y, drip.points[0].y - 0.01f);
}

} // namespace
} // namespace soma::test
