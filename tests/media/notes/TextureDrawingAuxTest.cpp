#include "media/notes/TextureDrawingAux.h"

#include <gtest/gtest.h>

namespace soma {
namespace {

constexpr Color32 Red{255, 0, 0, 255};

Color32 At(const TextureDrawingAux& canvas, int x, int y) {
    return Color32::From(canvas.GetTexture()->Pixels().GetPixel(x, y));
}

/// Top row first, with "#" for what is not transparent.
std::string Sketch(const TextureDrawingAux& canvas) {
    std::string text;
    for (int y = canvas.Height() - 1; y >= 0; --y, text += ' ')
        for (int x = 0; x < canvas.Width(); ++x)
            text += At(canvas, x, y).a ? '#' : '.';
    return text;
}

TEST(TextureDrawingAux, DrawsShapesAndClipsThem) {
    using Canvas = TextureDrawingAux;
    const std::pair<const char*, void (*)(Canvas&)> cases[] = {
        {"..#.. ##### ##### ##### ..#.. ", [](Canvas& c) { c.DrawCircleFill(2, 2, 2, Red, false); }},
        {"..... ..... #.... ###.. ###.. ", [](Canvas& c) { c.DrawCircleFill(0, 0, 2, Red, false); }},
        {"..... .###. .#.#. .###. ..... ", [](Canvas& c) { c.DrawCircle(2, 2, 1, Red, false); }},
        {"..... ..... ..... ..... ..... ", [](Canvas& c) { c.DrawCircle(2, 2, -1, Red, false); }},
        {"..... ..... ...## ...## ..... ", [](Canvas& c) { c.DrawRectangle(3, 1, 9, 2, Red, false); }},
        {"..... .##.. .###. .###. ..... ", [](Canvas& c) { c.DrawRectangle(2, 2, 2, 2, 0.f, Red, false); }},
        {"..... ..... ##### ##### ..... ", [](Canvas& c) { c.DrawPencil({-9, 2}, {9, 2}, 1, Red, false); }},
        {"..... #.... ##... ###.. ####. ",
         [](Canvas& c) { c.DrawPolygon(std::array{Vec2(0, 0), Vec2(4, 0), Vec2(0, 4)}, Red, false); }},
    };
    for (const auto& [expected, draw] : cases) {
        Canvas canvas(5, 5, 1);
        draw(canvas);
        EXPECT_EQ(Sketch(canvas), expected);
    }
}

TEST(TextureDrawingAux, AStickerAtTheEdgeOfAScaledCanvasDoesNotWrap) {
    TextureDrawingAux canvas(2, 2, 2);
    canvas.DrawTexture(1, 1, Texture(Picture({9, 9}, PixelFormat::RGBA32, colors::Red)));
    EXPECT_EQ(Sketch(canvas), "..## ..## .... .... ");
}

TEST(TextureDrawingAux, ThePenBlendsAndTheEraserReplaces) {
    TextureDrawingAux canvas(1, 1, 1);
    canvas.Clear(colors::Blue);
    canvas.DrawCircleFill(0, 0, 0, {255, 0, 0, 128}, false);
    EXPECT_EQ(At(canvas, 0, 0), (Color32{128, 0, 127, 255}));
    canvas.DrawCircleFill(0, 0, 0, {255, 255, 255, 0}, true);
    EXPECT_EQ(At(canvas, 0, 0), (Color32{255, 255, 255, 0}));
}

TEST(TextureDrawingAux, StepsThroughItsSnapshots) {
    TextureDrawingAux canvas(3, 1, 1);
    const auto stroke = [&](int x) {
        canvas.DrawRectangle(x, 0, 1, 1, Red, false);
        canvas.AddPencilDrawTexture();
    };
    stroke(0);
    stroke(1);
    for (int i = 0; i < 3; ++i)
        canvas.Undo();
    EXPECT_EQ(Sketch(canvas), "... ");
    canvas.ReDo();
    stroke(2);
    canvas.ReDo();
    EXPECT_EQ(Sketch(canvas), "#.# ");
    canvas.Undo();
    EXPECT_EQ(Sketch(canvas), "#.. ");
}

} // namespace
} // namespace soma
