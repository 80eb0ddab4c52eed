/*
 * Turns a request into placed characters and lines. Update styles the characters, measures them,
 * breaks lines, cuts what overflows and takes the greatest width, in that order, since the later
 * steps read what the earlier ones left. AddLine sets positions and line widths for both breaking
 * and cutting. A repeated request returns at once with the old result and revision.
 */
#include "engine/canvas/text/TextLayout.h"

#include <linebreak.h>

#include "engine/canvas/text/Font.h"
#include "engine/canvas/text/Markup.h"
#include "engine/render/Fingerprint.h"

namespace soma {
namespace {

/// A text must still fit a rectangle that was sized to it, whatever rounding did in between.
constexpr float Slack = 0.05f;

bool IsBlank(char32_t code) {
    return code <= ' ';
}

/// In font sizes.
float AdvanceOf(const TextLayout::Character& character) {
    constexpr char32_t ZeroWidthSpace = 0x200B, ByteOrderMark = 0xFEFF;
    if (character.code == '\t')
        return 2;
    if (character.code < ' ' || character.code == ZeroWidthSpace || character.code == ByteOrderMark)
        return 0;
    return Font::ForText(character.bold).Advance(character.code);
}

/// For each character, whether a line may or must end after it.
std::vector<char> BreaksOf(const std::vector<TextLayout::Character>& characters) {
    [[maybe_unused]] static const bool isReady = (init_linebreak(), true);
    std::vector<utf32_t> codes;
    for (const auto& character : characters)
        codes.push_back(character.code);
    std::vector<char> breaks(codes.size());
    if (!codes.empty())
        set_linebreaks_utf32(codes.data(), codes.size(), "zh", breaks.data());
    return breaks;
}

} // namespace

const TextLayout& TextLayout::Update(const Request& request) {
    if (mRequest == request)
        return *this;
    mRequest = request;
    mRevision = NewRevision();
    mCharacters = StyledCharacters(request.text, request.bold, request.markup);
    for (Character& character : mCharacters)
        character.advance = AdvanceOf(character) * request.fontSize;
    BreakLines();
    CutOverflow();
    // Needs at least one line. Breaking adds one even for empty text, and mostLines must be at
    // least 1 when it is set, or cutting would leave none.
    mWidth = std::ranges::max(mLines, {}, &Line::width).width;
    return *this;
}

Vec2 TextLayout::LineOrigin(int line, const Rect& rect, Alignment alignment, float lineHeight) const {
    // Each line is aligned by its own width but by the height of the whole text, so that the lines
    // stack as one block.
    const Rect block = Aligned({mLines[line].width, Extent(lineHeight).y}, rect, alignment);
    return {block.min.x, block.max.y - line * lineHeight};
}

void TextLayout::BreakLines() {
    const std::vector<char> breaks = BreaksOf(mCharacters);
    const float limit = mRequest->wrapWidth.value_or(std::numeric_limits<float>::max()) + Slack;
    const int count = static_cast<int>(mCharacters.size());
    mLines.clear();
    int begin = 0, lastBreak = 0;
    float x = 0;
    for (int i = 0; i < count;) {
        const Character& character = mCharacters[i];
        // Blanks may hang over the limit. The first character of a line never overflows, so even
        // one wider than the limit is placed and the loop moves on.
        const bool overflows = i > begin && !IsBlank(character.code) && x + character.advance > limit;
        if (overflows || character.code == '\n') {
            // A word longer than the line is broken where it stands.
            const int end = !overflows ? i + 1 : lastBreak > begin ? lastBreak : i;
            // With a limit of 13 and characters 3 wide, "aa bb" overflows at the second b (12 +
            // 3). The line takes 0 to 3, and the loop goes back to 3 to measure the first b again
            // from x = 0.
            AddLine(begin, end, overflows);
            begin = i = end;
            x = 0;
            continue;
        }
        x += character.advance;
        // Mandatory breaks count only as allowed ones here; it is the line feed test above that
        // forces a line to end.
        if (breaks[i++] <= LINEBREAK_ALLOWBREAK)
            lastBreak = i;
    }
    AddLine(begin, count, false);
}

void TextLayout::AddLine(int begin, int end, bool isWrapped) {
    Line line{begin, end};
    float x = 0;
    for (Character& character : std::span(mCharacters).subspan(begin, end - begin)) {
        character.x = x;
        x += character.advance;
        // Blanks at a wrap keep their places but do not widen the line, which would shift it when
        // aligned.
        if (!isWrapped || !IsBlank(character.code))
            line.width = x;
    }
    mLines.push_back(line);
}

void TextLayout::CutOverflow() {
    if (!mRequest->cutWidth)
        return;
    const float limit = *mRequest->cutWidth + Slack;
    const auto all = std::exchange(mCharacters, {});
    const auto lines = std::exchange(mLines, {});
    const std::size_t kept = std::min<std::size_t>(lines.size(), mRequest->mostLines.value_or(lines.size()));
    for (std::size_t i = 0; i < kept; ++i) {
        const int begin = static_cast<int>(mCharacters.size());
        mCharacters.insert(mCharacters.end(), all.begin() + lines[i].begin, all.begin() + lines[i].end);
        if (lines[i].width > limit || (i + 1 == kept && kept < lines.size())) {
            Character dots = all[std::max(lines[i].end - 1, 0)];
            dots.code = U'…';
            dots.advance = AdvanceOf(dots) * mRequest->fontSize;
            const auto mustGo = [&](const Character& last) {
                return IsBlank(last.code) || last.x + last.advance + dots.advance > limit;
            };
            // With a limit of 10 and all characters and the dots 3 wide, a character that ends at
            // 9 goes (9 + 3) and one that ends at 6 stays. Stopping at `begin` protects the
            // earlier lines; a line too narrow for more keeps just the dots.
            while (std::ssize(mCharacters) > begin && mustGo(mCharacters.back()))
                mCharacters.pop_back();
            mCharacters.push_back(dots);
        }
        AddLine(begin, static_cast<int>(mCharacters.size()), true);
    }
}

} // namespace soma
