#include "media/notes/BezierLinePath.h"

#include <gmock/gmock.h>

namespace soma {
namespace {

using Points = BezierLinePath::Points;

BezierLinePath Through(const Points& points) {
    BezierLinePath path;
    path.Interpolate(points, 0.3f);
    return path;
}

TEST(BezierLinePath, SpendsFewPointsOnStraightLines) {
    const struct {
        Points through;
        std::size_t control, adaptive, even;
    } cases[] = {
        {{{1, 0, 0}}, 0, 0, 0},
        {{{1, 0, 0}, {1, 0, 0}}, 4, 2, 11},
        {{{0, 0, 0}, {1, 0, 0}}, 4, 3, 11},
        {{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 7, 5, 21},
    };
    for (const auto& [through, control, adaptive, even] : cases) {
        const BezierLinePath path = Through(through);
        EXPECT_EQ(path.GetControlPoints().size(), control);
        EXPECT_EQ(path.GetDrawingPoints2().size(), adaptive);
        EXPECT_EQ(path.GetDrawingPoints0().size(), even);
    }
}

TEST(BezierLinePath, RoundsACornerInOrder) {
    const Points points = Through({{0, 0, 0}, {2, 2, 0}, {4, 0, 0}}).GetDrawingPoints2();
    EXPECT_GT(points.size(), 5u);
    EXPECT_EQ(std::ranges::count(points, Vec3(2, 2, 0)), 1);
    EXPECT_TRUE(std::ranges::is_sorted(points, {}, [](Vec3 point) { return point.x; }));
}

TEST(BezierLinePath, EndsForPointsFarAwayOrNotFinite) {
    constexpr float Infinity = std::numeric_limits<float>::infinity();
    const Vec3 far[] = {{1e30f, 0, 0}, {1e20f, -1e20f, 3}, {Infinity, 0, 0}, {std::nanf(""), 0, 0}};
    for (const Vec3& point : far) {
        const Points drawn = Through({{0, 0, 0}, point, {1, 1, 0}}).GetDrawingPoints2();
        EXPECT_LE(drawn.size(), 2 * 1025u) << "two curves, each divided ten times at most: " << point.x;
    }
}

TEST(BezierLinePath, ThinsDensePointsAndEvensOutTheLastSegment) {
    Points dense;
    for (int x = 0; x <= 8; ++x)
        dense.emplace_back(x, 0, 0);
    BezierLinePath path;
    path.SamplePoints(dense, 0.5f, 100, 0.3f);
    EXPECT_EQ(path.CurveCount(), 0);
    path.SamplePoints(dense, 0.5f, 10, 0.3f);
    const Points& control = path.GetControlPoints();
    ASSERT_EQ(path.CurveCount(), 3);
    EXPECT_THAT((std::array{control[0].x, control[3].x, control[6].x, control[9].x}),
                testing::ElementsAre(8, 5.5f, 3, 0));
}

} // namespace
} // namespace soma
