#include "engine/canvas/layout/Layout.h"

#include "CanvasFixture.h"
#include "engine/app/Application.h"
#include "engine/canvas/layout/LayoutGroup.h"
#include "engine/canvas/text/Text.h"
#include "support/Near.h"

namespace soma::test {
namespace {

using LayoutTest = CanvasFixture;

TEST_F(LayoutTest, RowSharesWhatIsLeft) {
    auto& row = Make(
        canvas, {{"anchor", "bottom-left"}, {"size", "500 100"}, {"layout", "row"}, {"gap", "10"}, {"padding", "5"}});
    auto& fixed = Make(row, {{"size", "60 20"}});
    Make(row, {{"size", "999"}, {"active", "false"}});
    auto& ignored = Make(row, {{"ignore-layout", "true"}});
    auto& collapsed = Make(row, {{"size", "40"}, {"scale", "0"}});
    auto& one = Make(row, {{"grow", "1"}});
    auto& two = Make(row, {{"grow", "2"}, {"max-size", "0 50"}});
    Frames();
    EXPECT_THAT(PixelsOf(fixed), Near(Vec4(5, 40, 60, 20)));
    EXPECT_THAT(PixelsOf(ignored), Near(Vec4(0, 0, 500, 100)));
    EXPECT_THAT(PixelsOf(one), Near(Vec4(125, 5, 120, 90)));
    EXPECT_THAT(PixelsOf(two), Near(Vec4(255, 25, 240, 50)));

    collapsed.Owner().SetActive(false);
    fixed.SetWidth(170);
    Layout::Rebuild(fixed.Owner());
    EXPECT_THAT(PixelsOf(one), Near(Vec4(185, 5, 100, 90)));
}

TEST_F(LayoutTest, NestedGroupsFitWrappedTextInOneRebuildWhileInactive) {
    auto& panel = Make(canvas, {{"size", "140 0"},
                                {"layout", "column"},
                                {"padding", "10"},
                                {"gap", "4"},
                                {"fit", "height"},
                                {"active", "false"}});
    Make(panel, {{"size", "0 30"}});
    auto& row = Make(panel, {{"layout", "row"}});
    Make(row, {{"size", "20"}});
    auto& text = Make<Text>(
        row, {{"grow", "1"}, {"font-size", "20"}, {"line-spacing", "1.5"}, {"text", "一二三四五六七八九十百"}});
    Layout::Rebuild(panel.Owner());
    EXPECT_THAT(panel.Extent(), Near(Vec2(140, 20 + 30 + 4 + 3 * 30)));

    text.text = "一";
    Layout::Rebuild(panel.Owner());
    EXPECT_THAT(panel.Extent(), Near(Vec2(140, 20 + 30 + 4 + 30)));
}

TEST_F(LayoutTest, GridWrapsToItsWidthAndItsColumnsShareItKeepingTheCellsShape) {
    auto& grid = Make(canvas, {{"anchor", "top-left"},
                               {"size", "320 0"},
                               {"layout", "grid"},
                               {"cell", "100 50"},
                               {"gap", "10"},
                               {"fit", "height"}});
    for (int i = 0; i < 4; ++i)
        Make(grid, {});
    auto& fifth = Make(grid, {});
    Frames();
    EXPECT_THAT(PixelsOf(fifth), Near(Vec4(110, 490, 100, 50)));

    // Two columns of (319 - 10) / 2, as tall as the cell's shape makes them.
    grid.SetWidth(319);
    Frames();
    EXPECT_THAT(PixelsOf(fifth), Near(Vec4(0, 600 - 2 * 87.25f - 77.25f, 154.5f, 77.25f)));
    EXPECT_FLOAT_EQ(grid.Height(), 3 * 77.25f + 2 * 10);

    grid.SetWidth(80);
    Frames();
    EXPECT_THAT(PixelsOf(fifth), Near(Vec4(0, 600 - 4 * 50 - 40, 80, 40))) << "narrower than a cell, one column fits";

    grid.Owner().Get<LayoutGroup>()->stretch = false;
    grid.SetWidth(319);
    Frames();
    EXPECT_THAT(PixelsOf(fifth), Near(Vec4(0, 430, 100, 50))) << "unstretched, the cells keep their size";
    EXPECT_FLOAT_EQ(grid.Height(), 170);
}

TEST_F(LayoutTest, AnUprightScreenGivesTheUprightPlaceAndAWideOneTheTemplatesBack) {
    auto& side = Make(canvas, {{"anchor", "right-stretch"},
                               {"margin", "10"},
                               {"size", "200 0"},
                               {"layout", "column"},
                               {"padding", "5"},
                               {"upright-anchor", "bottom-stretch"},
                               {"upright-size", "0 100"},
                               {"upright-layout", "row"}});
    auto& first = Make(side, {{"size", "0 40"}, {"upright-size", "100 0"}});
    auto& second = Make(side, {{"grow", "1"}});
    auto& bar = Make(
        canvas, {{"anchor", "top-right"}, {"size", "50 20"}, {"upright-anchor", "top-left"}, {"upright-at", "0 -30"}});
    const auto wide = [&] {
        EXPECT_THAT(PixelsOf(side), Near(Vec4(590, 10, 200, 580)));
        EXPECT_THAT(PixelsOf(first), Near(Vec4(595, 545, 190, 40)));
        EXPECT_THAT(PixelsOf(second), Near(Vec4(595, 15, 190, 530)));
        EXPECT_THAT(PixelsOf(bar), Near(Vec4(750, 580, 50, 20)));
    };
    Frames();
    wide();

    // The canvas takes the screen's shape as the frame draws, and its windows theirs in the next.
    Application::Resize({600, 800});
    Frames(2);
    EXPECT_THAT(PixelsOf(side), Near(Vec4(10, 10, 580, 100))) << "the margin is the template's";
    EXPECT_THAT(PixelsOf(first), Near(Vec4(15, 15, 100, 90)));
    EXPECT_THAT(PixelsOf(second), Near(Vec4(115, 15, 470, 90)));
    EXPECT_THAT(PixelsOf(bar), Near(Vec4(0, 750, 50, 20)));

    Application::Resize({800, 600});
    Frames(2);
    wide();
}

TEST_F(LayoutTest, ANarrowWideScreenGivesTheUprightPlaceWithItsOwnMargin) {
    auto& bar = Make(canvas, {{"anchor", "top-right"},
                              {"margin", "10"},
                              {"size", "300 40"},
                              {"upright-margin", "10 60"},
                              {"upright-below", "700"},
                              {"upright-below-margin", "10 110"}});
    const auto placeAt = [&](Size screen, Vec4 expected) {
        Application::Resize(screen);
        Frames(2);
        EXPECT_THAT(PixelsOf(bar), Near(expected)) << screen.x << " x " << screen.y;
    };
    placeAt({800, 600}, {490, 550, 300, 40});
    placeAt({650, 500}, {340, 350, 300, 40});
    placeAt({500, 700}, {190, 600, 300, 40});
    placeAt({650, 500}, {340, 350, 300, 40});
    placeAt({800, 600}, {490, 550, 300, 40});
}

} // namespace
} // namespace soma::test
