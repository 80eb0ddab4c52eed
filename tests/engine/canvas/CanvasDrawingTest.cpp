/*
 * Draws canvases offscreen and checks the pixels that come out. Most tests build objects with
 * Make, call Shoot to run frames and keep a picture of the screen, then ask At for single pixels
 * or Ink for the extent of a colour. Both read the kept picture, so a change shows only after
 * another Shoot. The last two tests use the renderer's counters to see when and how much it draws.
 */
#include "CanvasFixture.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/canvas/text/Text.h"
#include "engine/canvas/text/Text3D.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Texture.h"
#include "support/Near.h"

namespace soma::test {
namespace {

class CanvasDrawingTest : public CanvasFixture {
protected:
    CanvasDrawingTest() : CanvasFixture(Display::Offscreen) {
        auto& camera = Make<Camera>(nullptr, {{"tag", "MainCamera"}});
        camera.clear = ClearMode::Color;
        camera.backgroundColor = colors::Black;
        // At 90 degrees, half the screen's height, 300 pixels, spans as many units as the
        // distance: a unit is 100 pixels at z = 3 and 150 at z = 2.
        camera.fieldOfView = 90;
        FrameRenderer::Current().settings.quality = Quality::Draft;
    }

    void Shoot() {
        Frames();
        mShot = FrameRenderer::Current().ReadScreen();
    }

    Vec3 At(int x, int y) const {
        const Color color = mShot.GetPixel(x, y);
        return {color.r, color.g, color.b};
    }

    // The tolerance takes in 8-bit rounding, such as an alpha of 80 in hex, which is 128 / 255 =
    // 0.502.
    static auto Is(float r, float g, float b) { return Near(Vec3(r, g, b), 0.02f); }

    /// The box around the pixels in which that channel is bright.
    Bounds Ink(int channel) const {
        // Pixels go in by index, so a bar over columns 350 to 449 has its centre at 399.5. Without
        // a bright pixel the box stays empty.
        Bounds ink;
        for (int y = 0; y < mShot.Height(); ++y)
            for (int x = 0; x < mShot.Width(); ++x)
                if (At(x, y)[channel] > 0.5f)
                    ink.Include(Vec3(x, y, 0));
        return ink;
    }

private:
    Picture mShot;
};

TEST_F(CanvasDrawingTest, BoxesHaveCornersBordersShadowsAndMasks) {
    Make<Image>(canvas, {{"color", "#00F"}});
    // The left edge at 100.3 must snap to a whole pixel: column 99 is still background and 100 is
    // full border. The border takes columns 100 to 103, and inside it half-clear red over blue
    // gives (0.5, 0, 0.5).
    auto& panel = Make<Image>(canvas, {{"anchor", "bottom-left"},
                                       {"at", "100.3 100"},
                                       {"size", "200"},
                                       {"color", "#FF000080"},
                                       {"radius", "40"},
                                       {"border", "4"},
                                       {"border-color", "#0F0"},
                                       {"mask", "0"}});
    // Centred in the panel, the bar would span x from -100 to 500. Filled by half from the right
    // it starts at 200, and the mask ends it at 300, so 190 and 300 show none of it while 210 is
    // half white.
    Make<Image>(panel, {{"size", "600 20"}, {"alpha", "0.5"}, {"fill-amount", "0.5"}, {"fill-from", "right"}});
    Make<Image>(
        canvas,
        {{"anchor", "bottom-left"}, {"at", "500 100"}, {"size", "100"}, {"shadow", "20"}, {"shadow-color", "#000"}});
    Shoot();
    EXPECT_THAT(At(103, 103), Is(0, 0, 1));
    EXPECT_THAT(At(99, 150), Is(0, 0, 1));
    EXPECT_THAT(At(100, 150), Is(0, 1, 0));
    for (int x = 104; x < 296; ++x)
        ASSERT_THAT(At(x, 150), Is(0.5f, 0, 0.5f)) << "a seam at " << x;
    EXPECT_THAT(At(190, 200), Is(0.5f, 0, 0.5f));
    EXPECT_THAT(At(210, 200), Is(0.75f, 0.5f, 0.75f));
    EXPECT_THAT(At(300, 200), Is(0, 0, 1));
    // The box begins at y = 100, so the shadow darkens the blue just below it but must not tint
    // the white box.
    EXPECT_LT(At(550, 98).b, 0.7f);
    EXPECT_THAT(At(550, 101), Is(1, 1, 1));
}

TEST_F(CanvasDrawingTest, BatchingKeepsTheOrderAndPicturesStandUpright) {
    Picture picture({1, 2}, PixelFormat::RGB24, colors::Green);
    picture.SetPixel(0, 1, colors::Blue);
    Make<Image>(canvas, {{"size", "60"}, {"color", "#F00"}});
    // Keeping the aspect of 1 x 2 makes the picture 50 wide, from 375 to 425, so the red box,
    // which ends at 430, still shows at 428. Row 1 of the picture is its upper half. The textured
    // image lies between two plain ones, which therefore cannot be drawn together without breaking
    // the order.
    Make<RawImage>(canvas, {{"size", "100"}, {"keep-aspect", "true"}}).texture = std::make_shared<Texture>(picture);
    Make<Image>(canvas, {{"size", "10"}});
    Shoot();
    EXPECT_THAT(At(400, 300), Is(1, 1, 1));
    EXPECT_THAT(At(400, 328), Is(0, 0, 1));
    EXPECT_THAT(At(400, 272), Is(0, 1, 0));
    EXPECT_THAT(At(428, 300), Is(1, 0, 0));
}

TEST_F(CanvasDrawingTest, MipmapsMadeAheadShowAFarShrunkPictureAsTheMeanOfItsPixels) {
    // Columns of red and blue, of a size that no level halves evenly.
    Picture stripes({300, 170}, PixelFormat::RGB24, colors::Red);
    for (int y = 0; y < stripes.Height(); ++y)
        for (int x = 1; x < stripes.Width(); x += 2)
            stripes.SetPixel(x, y, colors::Blue);
    for (const bool isAhead : {false, true}) {
        auto texture = std::make_shared<Texture>(stripes);
        texture->filter = gl::Filter::Mipmaps;
        if (isAhead)
            texture->MakeMipmaps();
        // Ten columns shrink into one pixel, five of them red and five blue. The second image lies
        // exactly over the first, so each shot tests the newest texture.
        Make<RawImage>(canvas, {{"size", "30 17"}}).texture = texture;
        Shoot();
        EXPECT_THAT(At(400, 300), Is(0.5f, 0, 0.5f)) << isAhead;
    }
}

TEST_F(CanvasDrawingTest, TextAndIconsLandInTheirPlacesAtAnyScale) {
    // The clear glyphs still take up room: from the box's left edge at 300 they push the last one
    // to 380 to 420, centred on 400. Scaling about the middle of the screen keeps it there.
    Make<Text>(
        canvas,
        {{"size", "200 60"}, {"font-size", "40"}, {"color", "#F00"}, {"text", "<color=#FFFFFF00>缩进</color>国"}});
    Make<Image>(canvas, {{"size", "100 48"}, {"at", "0 100"}, {"icon", "stop"}, {"color", "#0F0"}});
    for (const float scale : {0.5f, 2.f}) {
        SetScale(scale);
        Shoot();
        EXPECT_THAT(Ink(0).Center(), Near(Vec3(400, 300, 0), 2 + scale));
        EXPECT_NEAR(Ink(0).Extent().x, 34 * scale, 3);
        EXPECT_THAT(Ink(1).Center(), Near(Vec3(399.5f, 299.5f + 100 * scale, 0), 1));
        // Clear glyphs drawn by mistake would be white and show up as blue.
        EXPECT_TRUE(Ink(2).IsEmpty());
    }
}

TEST_F(CanvasDrawingTest, WorldTextAndCanvasesReadFromTheFront) {
    // Two glyphs one unit wide lie on either side of the middle, so their centres are 50 pixels
    // from 400. Seen from behind, red and green would change places.
    auto& text = Make<Text3D>(
        nullptr, {{"position", "0 0 3"}, {"font-size", "1"}, {"text", "<color=#F00>国</color><color=#0F0>国</color>"}});
    auto& world =
        Make<Canvas>(nullptr, {{"space", "world"}, {"size", "200"}, {"scale", "0.01"}, {"position", "0 0 2"}});
    // The canvas is 2 units wide, so its corner is 150 pixels from the middle, at (550, 450). The
    // image is 30 pixels wide there, which puts its centre 15 further in, at (535, 435).
    Make<Image>(world, {{"anchor", "top-right"}, {"size", "20"}, {"color", "#00F"}});
    Shoot();
    EXPECT_THAT(Ink(0).Center(), Near(Vec3(350, 300, 0), 5));
    EXPECT_THAT(Ink(1).Center(), Near(Vec3(450, 300, 0), 5));
    EXPECT_THAT(Ink(2).Center(), Near(Vec3(535, 435, 0), 2));
    text.text.clear();
    Shoot();
    EXPECT_TRUE(Ink(0).IsEmpty());
}

TEST_F(CanvasDrawingTest, DrawsOnlyAfterAChangeAndLeavesTheModelAlone) {
    SetScale(0.6f);
    // At a scale of 0.6 the width is 199.8 pixels, and the layout must still come to rest. The
    // alpha of 1 changes nothing in sight, but a change below needs a CanvasGroup on the panel.
    auto& panel = Make<Image>(
        canvas, {{"size", "333 0"}, {"layout", "column"}, {"padding", "7"}, {"fit", "height"}, {"alpha", "1"}});
    auto& text = Make<Text>(panel, {{"text", "角膜"}});
    auto& raw = Make<RawImage>(panel, {});
    raw.texture = std::make_shared<Texture>(Picture({2, 2}, PixelFormat::RGB24));
    Frames(3);
    const auto pictures = FrameRenderer::Current().Counters().pictures;
    // The order matters: the first two write through text, so its destruction comes later, and the
    // zero scale is last because it hides the rest of the panel.
    const std::function<void()> changes[] = {
        [&] { text.text = "巩膜"; },
        [&] { text.text += "\n虹膜"; },
        [&] { panel.tint = colors::Red; },
        [&] { panel.Owner().Get<CanvasGroup>()->alpha = 0.5f; },
        [&] { raw.texture->EditPixels().SetPixel(0, 0, colors::Red); },
        [&] { raw.Owner().SetAsFirstSibling(); },
        [&] { raw.Owner().Add<Canvas>().sortOrder = -1; },
        [&] { text.Owner().DestroyNow(); },
        [&] { panel.Owner().SetLocalScale(0); },
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(&change - changes);
        change();
        Frames();
        EXPECT_TRUE(app.HasDrawn());
        // Frames without a change must not draw, or something is still marking the canvas as
        // changed.
        Frames();
        EXPECT_FALSE(app.HasDrawn());
    }
    EXPECT_EQ(FrameRenderer::Current().Counters().pictures, pictures);
}

TEST_F(CanvasDrawingTest, AChangeInASmallPartRedrawsOnlyThatPart) {
    FrameRenderer& renderer = FrameRenderer::Current();
    Make<Image>(canvas, {{"size", "600 400"}, {"color", "#369"}});
    auto& dot = Make<Image>(canvas, {{"size", "20"}, {"at", "100 50"}, {"icon", "stop"}, {"color", "#F00"}});
    auto& text = Make<Text>(canvas, {{"text", "角膜"}, {"size", "80 30"}, {"at", "-150 -100"}});
    Frames(3);
    const auto whole = std::int64_t{800} * 600;
    // The first change after one everywhere fills the kept screen.
    const auto settled = renderer.Counters().screenPixels;
    dot.tint = Color{0.5f, 0.5f, 0.5f};
    Frames();
    EXPECT_EQ(renderer.Counters().screenPixels - settled, whole);
    struct Change {
        const char* name;
        std::function<void()> make;
        std::int64_t mostPixels;
    };
    // Each limit allows 3 pixels around the graphic: 20 + 6 = 26 for the dot. Moving it by 5 must
    // cover the old and new places, 25 + 6 = 31 wide. The dot is destroyed last, as earlier
    // entries write through it.
    const Change changes[] = {
        {"colour of a dot", [&] { dot.tint = colors::Green; }, 26 * 26},
        {"a dot that moves", [&] { dot.Owner().Get<RectTransform>()->SetAnchoredPosition({105, 50}); }, 31 * 26},
        {"text", [&] { text.text = "巩膜"; }, 86 * 36},
        {"a graphic that goes", [&] { dot.Owner().DestroyNow(); }, whole},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        const auto before = renderer.Counters().screenPixels;
        change.make();
        Frames();
        ASSERT_TRUE(app.HasDrawn());
        const auto drawn = renderer.Counters().screenPixels - before;
        EXPECT_GT(drawn, 0);
        EXPECT_LE(drawn, change.mostPixels);
        EXPECT_TRUE(renderer.ReadWindow() == renderer.ReadScreen()) << "the same as the whole screen drawn again";
    }
}

} // namespace
} // namespace soma::test
