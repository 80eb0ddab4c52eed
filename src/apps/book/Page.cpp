/*
 * Lays out one page of the book on a Sheet: a coloured head, the illustration with its caption, a
 * column of parts and a foot. Places are worked out from the shared constants below, so a change
 * to one of them can move several blocks. The figure and the column look at the same flag and take
 * opposite sides. The name list must hold the chapter's model and its parts.
 */
#include "apps/book/Page.h"

#include "apps/book/Sheet.h"

namespace soma::book {
namespace {

// The sides have the ratio 1.414, as A5 does.
const Vec2 PageSize{1680, 1188}, PictureSize{860, 561};
constexpr float Margin = 72, Gutter = 56, HeadHeight = 190, BodyTop = 244, FootLine = 1092;
constexpr Color Paper{0.99f, 0.98f, 0.95f}, Ink{0.11f, 0.13f, 0.16f}, FaintInk{0.4f, 0.43f, 0.47f};

void PrintHead(Sheet& sheet, const Chapter& chapter, int number, const Names& title) {
    sheet.Fill({{0, 0}, {PageSize.x, HeadHeight}}, chapter.accent);
    // A light plate on the coloured band; it must be filled after the band and before the number.
    sheet.Fill({{Margin, 42}, {Margin + 112, 154}}, Paper, 24);
    sheet.Line(std::to_string(number), {Margin + 31, 130}, {84, chapter.accent, true});
    const Vec2 end = sheet.Line(title.chinese, {Margin + 150, 130}, {84, Paper, true});
    // Starts where the Chinese title ended, so that titles of different lengths keep the same gap.
    sheet.Line(title.english, end + Vec2(32, 0), {46, Paper});
    // Four full-width characters at size 36 take 144 pixels, which sets them flush with the right
    // margin. Another text or size needs another number.
    sheet.Line("视器图谱", {PageSize.x - Margin - 144, 128}, {36, Paper, true});
}

void PrintFigure(Sheet& sheet, const Chapter& chapter, int number, const Names& title, const Picture& illustration) {
    // The left edge is at 748 for a picture on the right and at 72 otherwise.
    const Vec2 corner(chapter.hasPictureOnRight ? PageSize.x - Margin - PictureSize.x : Margin, BodyTop);
    sheet.Paste(illustration, {corner, corner + PictureSize}, 22);
    const Vec2 caption = corner + Vec2(0, PictureSize.y + 56);
    sheet.Line(fmt::format("图 {}　{}", number, title.chinese), caption, {32, chapter.accent, true});
    sheet.Paragraph(title.description, caption + Vec2(0, 54), PictureSize.x, {28, Ink});
}

void PrintParts(Sheet& sheet, const Chapter& chapter, const NameList& names) {
    constexpr float Indent = 26;
    // What the margins, the gutter and the picture leave over: 1680 - 144 - 56 - 860 = 620.
    const float width = PageSize.x - 2 * Margin - Gutter - PictureSize.x;
    // The parts share the column evenly: five of them get 169.6 pixels each.
    const float height = (FootLine - BodyTop) / static_cast<float>(chapter.parts.size());
    Vec2 corner(chapter.hasPictureOnRight ? Margin : PageSize.x - Margin - width, BodyTop);
    for (const std::string& part : chapter.parts) {
        const Names& entry = names.at(part);
        sheet.Fill({corner, corner + Vec2(10, 36)}, chapter.accent, 5);
        const Vec2 end = sheet.Line(entry.chinese, corner + Vec2(Indent, 30), {32, Ink, true});
        sheet.Line(entry.english, end + Vec2(16, 0), {26, chapter.accent});
        // Nothing cuts off a long text. At size 23 the baselines are 35.65 apart, so three lines
        // stay in a slot of 169.6 and a fourth would run into the next part.
        sheet.Paragraph(entry.description, corner + Vec2(Indent, 69), width - Indent, {23, Ink});
        corner.y += height;
    }
}

void PrintFoot(Sheet& sheet, const Chapter& chapter, int number) {
    sheet.Fill({{Margin, FootLine}, {PageSize.x - Margin, FootLine + 3}}, chapter.accent);
    sheet.Line("把相机对准本页，模型就会立在纸面上。", {Margin, FootLine + 50}, {26, FaintInk});
    sheet.Line(fmt::format("Soma · {}", number), {PageSize.x - Margin - 130, FootLine + 50}, {26, FaintInk, true});
}

} // namespace

Picture PrintPage(const Chapter& chapter, int number, const NameList& names, const Picture& illustration) {
    Sheet sheet(PageSize, Paper);
    PrintHead(sheet, chapter, number, names.at(chapter.model));
    PrintFigure(sheet, chapter, number, names.at(chapter.model), illustration);
    PrintParts(sheet, chapter, names);
    PrintFoot(sheet, chapter, number);
    // Returned by value, so the picture is copied before the sheet goes away.
    return sheet.Printed();
}

} // namespace soma::book
