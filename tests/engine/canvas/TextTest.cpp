#include "engine/canvas/text/Text.h"

#include "CanvasFixture.h"
#include "engine/canvas/text/Font.h"
#include "engine/core/Strings.h"
#include "support/Near.h"

namespace soma::test {
namespace {

using TextTest = CanvasFixture;

/// The lines, with "|" between them. A Chinese character is 10 wide.
std::string Broken(TextLayout::Request request) {
    request.fontSize = 10;
    request.markup = true;
    TextLayout layout;
    std::u32string lines;
    for (const auto& line : layout.Update(request).Lines()) {
        for (int i = line.begin; i < line.end; ++i)
            lines += layout.Characters()[i].code;
        lines += '|';
    }
    lines.pop_back();
    return strings::Encode(lines);
}

TEST_F(TextTest, BreaksAndCutsLines) {
    const std::pair<TextLayout::Request, std::string> cases[] = {
        {{.text = "", .wrapWidth = 30, .cutWidth = 30, .mostLines = 1}, ""},
        {{.text = "角膜巩膜", .wrapWidth = 30}, "角膜巩|膜"},
        {{.text = "角膜巩。膜", .wrapWidth = 30}, "角膜|巩。膜"},
        {{.text = "角膜（巩）", .wrapWidth = 30}, "角膜|（巩）"},
        {{.text = "optic nerve", .wrapWidth = 40}, "optic |nerve"},
        {{.text = "0000000", .wrapWidth = 25}, "0000|000"},
        {{.text = "角膜", .wrapWidth = 1}, "角|膜"},
        {{.text = "a\r\n\nb\n"}, "a\r\n|\n|b\n|"},
        {{.text = "角膜巩膜", .cutWidth = 40}, "角膜巩膜"},
        {{.text = "角膜巩膜", .cutWidth = 39}, "角膜…"},
        {{.text = "角膜巩膜虹膜晶", .wrapWidth = 30, .cutWidth = 30, .mostLines = 2}, "角膜巩|膜虹…"},
        {{.text = "<color=#FFFFFF00>缩进</color><b>眼</b>"}, "缩进眼"},
        {{.text = "a<b <i>c</b></color><color=no>"}, "a<b <i>c</b></color><color=no>"},
    };
    for (const auto& [request, lines] : cases)
        EXPECT_EQ(Broken(request), lines);
}

TEST_F(TextTest, MeasuresAndPlacesCaretsAtOnce) {
    auto& text = Make<Text>(canvas, {{"anchor", "top-left"},
                                     {"size", "60 200"},
                                     {"font-size", "20"},
                                     {"line-spacing", "1.5"},
                                     {"align", "top-left"},
                                     {"active", "false"}});
    text.text = "角膜巩膜\n";
    EXPECT_FLOAT_EQ(text.PreferredWidth(), 80);
    EXPECT_FLOAT_EQ(text.PreferredHeight(), 90);

    const Vec2 carets[] = {{0, 0}, {20, 0}, {40, 0}, {0, -30}, {20, -30}, {0, -60}};
    for (int index = 0; index < std::ssize(carets); ++index) {
        EXPECT_THAT(text.CaretRect(index).max, Near(carets[index]));
        EXPECT_EQ(text.IndexAt(text.CaretRect(index).Center() + Vec2(4, 0)), index);
    }
    EXPECT_EQ(text.CaretRect(99), text.CaretRect(5));
    EXPECT_EQ(text.IndexAt({500, -45}), 4);
    EXPECT_THAT(text.SelectionRects(1, 4), testing::ElementsAre(Rect{{20, -30}, {60, 0}}, Rect{{0, -60}, {20, -30}}));
}

TEST_F(TextTest, FindsIconsByTheirWholeName) {
    Font& icons = Font::ForIcons();
    EXPECT_EQ(icons.Ligature("undo"), icons.GlyphOf(0xE166));
    EXPECT_EQ(icons.Ligature("3d_rotation"), icons.GlyphOf(0xE84D));
    EXPECT_EQ(icons.Ligature("undone"), 0u);
    EXPECT_TRUE(log.Contains("no icon \"undone\""));
    log.Clear();
}

} // namespace
} // namespace soma::test
