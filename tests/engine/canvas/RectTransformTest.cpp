#include "CanvasFixture.h"
#include "support/Near.h"

namespace soma::test {
namespace {

using RectTransformTest = CanvasFixture;

TEST_F(RectTransformTest, ShorthandPlacesAtOnceAlsoWhileInactiveAndInCopies) {
    const std::pair<Attributes, Vec4> cases[] = {
        {{}, {0, 0, 800, 600}},
        {{{"margin", "1 2 3 4"}}, {1, 4, 796, 594}},
        {{{"size", "100 50"}, {"at", "10 20"}}, {360, 295, 100, 50}},
        {{{"size", "100 50"}, {"margin", "16"}, {"anchor", "top-right"}}, {684, 534, 100, 50}},
        {{{"anchor", "bottom-stretch"}, {"margin", "20 5"}, {"size", "0 80"}}, {20, 5, 760, 80}},
        {{{"anchor", "left"}, {"pivot", "0.5"}, {"size", "40"}}, {-20, 280, 40, 40}},
        {{{"anchor-min", "0.5 0"}, {"anchor-max", "1 0.5"}, {"margin", "10"}}, {410, 10, 380, 280}},
    };
    for (auto [attributes, pixels] : cases) {
        attributes.emplace_back("active", "false");
        const auto& made = Make(canvas, attributes);
        EXPECT_THAT(PixelsOf(made), Near(pixels));
        SceneObject& copy = Instantiate(made.Owner());
        copy.SetParent(&canvas.Owner(), Keep::LocalPose);
        EXPECT_THAT(PixelsOf(*copy.Get<RectTransform>()), Near(pixels)) << "in the copy";
    }
}

TEST_F(RectTransformTest, FollowsScaleScreenAndParentThroughPlainObjects) {
    SceneObject& plain = SceneObject::Create("Plain", &canvas.Owner());
    auto& corner = Make(&plain, {{"anchor", "top-right"}, {"size", "100 50"}});
    SetScale(2);
    EXPECT_THAT(PixelsOf(corner), Near(Vec4(600, 500, 200, 100)));
    EXPECT_THAT(corner.Owner().Position(), Near(Vec3(800, 600, 0)));
    EXPECT_THAT(*corner.ScreenToLocal({700, 580}), Near(Vec2(-50, -10)));

    Application::Resize({1000, 400});
    Frames();
    EXPECT_THAT(PixelsOf(corner), Near(Vec4(800, 300, 200, 100)));

    RectTransform::Of(plain).SetInsetAndSize(Edge::Left, 10, 200);
    EXPECT_THAT(PixelsOf(corner), Near(Vec4(220, 300, 200, 100)));

    canvas.Owner().Get<CanvasScaler>()->SetMode(ScaleMode::ScaleWithScreenSize);
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 400.f / 1200);
}

TEST_F(RectTransformTest, StaysInStepWithPositionAndParent) {
    auto& panel = Make(canvas, {{"anchor", "bottom-left"}, {"size", "200"}});
    auto& item = Make(panel, {{"anchor", "top-right"}, {"size", "20"}});
    item.Owner().SetPosition({150, 170, 0});
    EXPECT_THAT(item.AnchoredPosition(), Near(Vec2(-50, -30)));
    panel.SetWidth(300);
    EXPECT_THAT(item.Owner().Position(), Near(Vec3(250, 170, 0)));

    item.Owner().SetParent(&canvas.Owner(), Keep::WorldPose);
    Frames();
    EXPECT_THAT(item.Owner().Position(), Near(Vec3(250, 170, 0)));
    EXPECT_THAT(item.AnchoredPosition(), Near(Vec2(-550, -430)));
    item.Owner().SetParent(&panel.Owner(), Keep::LocalPose);
    EXPECT_THAT(item.AnchoredPosition(), Near(Vec2(-550, -430)));

    panel.Owner().SetLocalScale(0);
    EXPECT_FALSE(item.ScreenToLocal({0, 0}));
}

} // namespace
} // namespace soma::test
