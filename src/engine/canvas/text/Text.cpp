/*
 * Answers questions of measuring, editing and painting from three cached layouts. What is shown
 * goes through LayoutIn, which may cut the text; the preferred sizes have layouts of their own and
 * are never cut. LineOrigin reads the shown layout as it stands, so LayoutIn must run before it
 * with the same rectangle. Lines go down from the top while y grows upwards.
 */
#include "engine/canvas/text/Text.h"

#include "engine/canvas/graphics/Painter.h"
#include "engine/canvas/text/Markup.h"
#include "engine/core/Strings.h"

namespace soma {
namespace {

/// From the start of the line to the caret before that character.
float CaretOffset(const TextLayout& layout, const TextLayout::Line& line, int index) {
    if (index <= line.begin || line.begin == line.end)
        return 0;
    // The right edge of the character before, so an index past the line gives the line's end.
    const auto& before = layout.Characters()[std::min(index, line.end) - 1];
    return before.x + before.advance;
}

} // namespace

float Text::PreferredWidth() const {
    return mUnwrapped.Update(RequestFor(0)).Width();
}

float Text::PreferredHeightAt(float width) const {
    return mMeasured.Update(RequestFor(width)).Lines().size() * LineHeight();
}

std::string Text::PlainText() const {
    std::u32string codes;
    for (const auto& character : StyledCharacters(text, bold, markup))
        codes.push_back(character.code);
    return strings::Encode(codes);
}

Rect Text::CaretRect(int index) const {
    const Rect rect = RectTransform::RectOf(Owner());
    const auto& lines = LayoutIn(rect).Lines();
    // The last line that begins at or before the index: with lines from 0, 5 and 9, index 5 is in
    // the second. The first line begins at 0 and the index is raised to at least 0, so stepping
    // back by one stays inside.
    const auto line = std::ranges::upper_bound(lines, std::max(index, 0), {}, &TextLayout::Line::begin) - 1;
    const Vec2 top = LineOrigin(rect, line - lines.begin()) + Vec2(CaretOffset(mShown, *line, index), 0);
    return {top - Vec2(0, LineHeight()), top};
}

int Text::IndexAt(Vec2 localPoint) const {
    const Rect rect = RectTransform::RectOf(Owner());
    const auto& lines = LayoutIn(rect).Lines();
    const int last = static_cast<int>(lines.size()) - 1;
    // Counted in lines from the top: 90 units down at a line height of 40 give 2.25, so row 2.
    const float depth = (LineOrigin(rect, 0).y - localPoint.y) / std::max(LineHeight(), 1.f);
    const int row = static_cast<int>(std::clamp<float>(depth, 0, last));
    const float x = localPoint.x - LineOrigin(rect, row).x;
    // The caret after the last character of a line belongs to the next line.
    const int end = lines[row].end - (row < last ? 1 : 0);
    int index = lines[row].begin;
    // A character is passed once the point lies beyond its middle: one at 10 with an advance of 8
    // is passed when x is above 14.
    while (index < end && mShown.Characters()[index].x + mShown.Characters()[index].advance / 2 < x)
        ++index;
    return index;
}

std::vector<Rect> Text::SelectionRects(int begin, int end) const {
    const Rect rect = RectTransform::RectOf(Owner());
    const auto& lines = LayoutIn(rect).Lines();
    std::vector<Rect> rects;
    for (int row = 0; row < std::ssize(lines); ++row) {
        if (std::max(begin, lines[row].begin) >= std::min(end, lines[row].end))
            continue;
        const Vec2 origin = LineOrigin(rect, row);
        rects.push_back({origin + Vec2(CaretOffset(mShown, lines[row], begin), -LineHeight()),
                         origin + Vec2(CaretOffset(mShown, lines[row], end), 0)});
    }
    return rects;
}

void Text::Paint(Painter& painter, const Rect& rect) const {
    if (!text.empty())
        painter.DrawText(LayoutIn(rect), {rect, alignment, LineHeight(), color, tint});
}

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Add("text", text);
    fields.Add("font-size", fontSize);
    fields.Add("bold", bold);
    fields.Add("align", alignment);
    fields.Add("wrap", wrap);
    fields.Add("overflow", overflow);
    fields.Add("markup", markup);
    fields.Add("line-spacing", lineSpacing);
}

TextLayout::Request Text::RequestFor(float width) const {
    return {text, fontSize, bold, markup, wrap && width > 0 ? std::optional(width) : std::nullopt};
}

const TextLayout& Text::LayoutIn(const Rect& rect) const {
    auto request = RequestFor(rect.Width());
    if (overflow == TextOverflow::Ellipsis && rect.Width() > 0) {
        constexpr float Rounding = 0.01f;
        request.cutWidth = rect.Width();
        // Rounding saves a line that just fits: 119.99 over 40 is 2.99975, which becomes 3 lines
        // instead of 2. At least one line stays, and the upper bound keeps the value within an
        // int.
        request.mostLines =
            static_cast<int>(std::clamp(rect.Height() / std::max(LineHeight(), 1.f) + Rounding, 1.f, 1e6f));
    }
    return mShown.Update(request);
}

Vec2 Text::LineOrigin(const Rect& rect, int line) const {
    return mShown.LineOrigin(line, rect, alignment, LineHeight());
}

} // namespace soma
