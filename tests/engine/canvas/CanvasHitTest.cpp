/*
 * Checks which graphics lie under a screen point and in what order, on screen canvases and in the
 * world. The expected places follow from an 800 x 600 screen with its middle at (400, 300).
 */
#include "CanvasFixture.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/render/Camera.h"
#include "support/Near.h"

namespace soma::test {
namespace {

using CanvasHitTest = CanvasFixture;
using testing::ElementsAre;

// Keeps the order of the hits, topmost first, so that tests can compare it.
std::vector<Graphic*> Under(Vec2 point) {
    std::vector<Graphic*> graphics;
    for (const CanvasHit& hit : Canvas::AllHitsAt(point))
        graphics.push_back(hit.graphic);
    return graphics;
}

TEST_F(CanvasHitTest, HonoursOrderMasksGroupsAndScale) {
    auto& window = Make<Image>(canvas, {{"size", "100"}, {"mask", "0"}, {"alpha", "1"}, {"color", "#00000000"}});
    // Unmasked it would span x from 200 to 600; the window cuts it to 350 to 450, so a point at
    // 500 misses it.
    auto& wide = Make<Image>(window, {{"size", "400 20"}});
    auto& cover = Make<Image>(canvas, {});
    Make<Image>(canvas, {{"takes-pointer", "false"}});
    EXPECT_THAT(Under({400, 300}), ElementsAre(&cover, &wide, &window));
    EXPECT_THAT(Under({500, 300}), ElementsAre(&cover));
    EXPECT_EQ(Canvas::VisibleRect(wide.Owner()), (Rect{{350, 290}, {450, 310}}));

    // A canvas of its own lifts it out of the window's mask and above the cover.
    wide.Owner().Add<Canvas>().sortOrder = 1;
    EXPECT_THAT(Under({500, 300}), ElementsAre(&wide, &cover));

    cover.Owner().SetLocalScale(0);
    // The group silences wide as well, although that now has its own canvas.
    window.Owner().Get<CanvasGroup>()->blocksPointer = false;
    EXPECT_THAT(Under({400, 300}), ElementsAre());
    EXPECT_TRUE(Canvas::VisibleRect(cover.Owner()).IsEmpty());
}

TEST_F(CanvasHitTest, WorldCanvasesLieBehindTheScreenNearestFirst) {
    Make<Camera>(nullptr, {{"tag", "MainCamera"}}).fieldOfView = 90;
    const auto panelAt = [](const char* position) {
        auto& world =
            Make<Canvas>(nullptr, {{"space", "world"}, {"size", "200"}, {"scale", "0.01"}, {"position", position}});
        return &Make<Image>(world, {});
    };
    Image* near = panelAt("0 0 2");
    Image* far = panelAt("0 0 4");
    // Behind the camera, so no point may hit it.
    panelAt("0 0 -2");
    auto& dot = Make<Image>(canvas, {{"size", "10"}});
    EXPECT_THAT(Under({400, 300}), ElementsAre(&dot, near, far));
    // At z = 2 the panel reaches 150 pixels from the middle, at z = 4 only 75, so 500 lies on the
    // near one alone. At 475 the near panel is hit 75 pixels out, which is half a unit or 50 of
    // its own.
    EXPECT_THAT(Under({500, 300}), ElementsAre(near));
    EXPECT_THAT(*near->Transform().ScreenToLocal({475, 300}), Near(Vec2(50, 0), 0.1f));
    EXPECT_THAT(Canvas::VisibleRect(far->Owner()).max, Near(Vec2(475, 375), 0.1f));
    EXPECT_EQ(canvas.HitsAt({400, 300}).size(), 1u);
}

} // namespace
} // namespace soma::test
