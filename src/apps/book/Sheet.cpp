/*
 * Prints boxes, pictures and text onto one picture, pixel by pixel. Cover shapes boxes with
 * rounded corners and Letter sets single glyphs; both end in Blend, which mixes a colour in and
 * turns places counted from the top into the picture's rows, which count from the bottom. Later
 * printing lies over earlier.
 */
#include "apps/book/Sheet.h"

#include <utility>

#include "engine/canvas/text/Font.h"
#include "engine/core/Strings.h"

namespace soma::book {
namespace {

constexpr float LineSpacing = 1.55f;

/// Punctuation hangs over the edge, and a number or a Latin word stays whole.
bool MayBreakBetween(char32_t before, char32_t after) {
    // A space may not start a line but a break may follow it, because only the character before
    // has to be above ' '.
    const bool isInWord = before > ' ' && before < 128 && after < 128;
    return !isInWord && !std::u32string_view(U"，。；：、）").contains(after);
}

} // namespace

template <class ColorAt>
void Sheet::Cover(const Rect& box, float radius, ColorAt colorAt) {
    const Size origin(box.min), size(box.Extent());
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            const Vec2 center = box.min + Vec2(x, y) + 0.5f;
            // The core is the box shrunk by the radius. A pixel centre exactly one radius away
            // from it is half covered, which smooths the corners.
            const float fromCore = glm::distance(center, glm::clamp(center, box.min + radius, box.max - radius));
            Blend(origin + Size(x, y), colorAt(Size(x, y)), fromCore > 0 ? radius + 0.5f - fromCore : 1);
        }
}

void Sheet::Fill(const Rect& box, Color color, float radius) {
    Cover(box, radius, [color](Size) { return color; });
}

void Sheet::Paste(const Picture& picture, const Rect& box, float radius) {
    // Brought to the box's size first, so that one of its pixels falls on one of the sheet's, and
    // flipped because Cover counts rows from the top.
    Picture fitted = picture.Resized(box.Extent());
    fitted.FlipVertically();
    Cover(box, radius, [&](Size pixel) { return fitted.GetPixel(pixel.x, pixel.y); });
}

Vec2 Sheet::Line(std::string_view text, Vec2 at, const Type& type) {
    for (const char32_t character : strings::Decode(text))
        at.x += Letter(character, at, type);
    return at;
}

Vec2 Sheet::Paragraph(std::string_view text, Vec2 at, float width, const Type& type) {
    float used = 0;
    char32_t before = 0;
    for (const char32_t character : strings::Decode(text)) {
        // The exchange must run for each character, so it stays first in the condition. The next
        // character is taken to be as wide as the type size, and a word that starts before the
        // edge runs past it whole.
        if (MayBreakBetween(std::exchange(before, character), character) && used + type.size > width) {
            used = 0;
            at.y += type.size * LineSpacing;
        }
        used += Letter(character, at + Vec2(used, 0), type);
    }
    return at + Vec2(0, type.size * LineSpacing);
}

void Sheet::Blend(Size pixel, Color color, float coverage) {
    // On a sheet 1188 high, y = 0 is row 1187.
    const int row = mPicture.Height() - 1 - pixel.y;
    mPicture.SetPixel(pixel.x, row, Lerp(mPicture.GetPixel(pixel.x, row), color, coverage));
}

float Sheet::Letter(char32_t character, Vec2 at, const Type& type) {
    Font& font = Font::ForText(type.bold);
    // The fraction of x goes into the glyph's shape and the whole part into its place, so letters
    // aren't spaced by whole pixels.
    const Font::Bitmap glyph = font.Rasterize(font.GlyphOf(character), type.size, glm::fract(at.x));
    const Size topLeft = Size(at) + Size(glyph.offset.x, -glyph.offset.y - glyph.size.y);
    for (int y = 0; y < glyph.size.y; ++y)
        for (int x = 0; x < glyph.size.x; ++x)
            Blend(topLeft + Size(x, y), type.color, glyph.pixels[y * glyph.size.x + x] / 255.f);
    return font.Advance(character) * type.size;
}

} // namespace soma::book
