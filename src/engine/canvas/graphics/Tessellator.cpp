/*
 * Turns paint calls into clipped quads whose vertices carry all that the shaders need. Place comes
 * first: it fixes the pixel density, the clip and whether positions are snapped, and every later
 * call reads these. Boxes become a shadow, a ring and a cheap flat middle, or a single quad; text
 * and icons become one quad per glyph from the shared atlas. Everything ends in AddQuad, which
 * clips and transforms.
 */
#include "engine/canvas/graphics/Tessellator.h"

#include "engine/canvas/text/GlyphAtlas.h"
#include "engine/canvas/text/TextLayout.h"

namespace soma {
namespace {

using Shader = QuadList::Shader;

/// From this many pixels on, the middle of a box is worth drawing with the cheapest shader.
constexpr float LargeArea = 4000;
/// From the middle of a line down to its baseline, in font sizes: Chinese characters come out centred.
constexpr float BaselineDrop = 0.38f;
/// Characters from here on are square and stay sharp on whole pixels; narrow letters need finer spacing.
constexpr char32_t FirstWideCharacter = 0x2E80;

glm::u8vec4 Packed(Color color, float alpha) {
    return glm::clamp(Vec4(color.r, color.g, color.b, color.a * alpha), 0.f, 1.f) * 255.f + 0.5f;
}

} // namespace

void Tessellator::Place(const Placement& placement) {
    mPlacement = placement;
    const Vec3 right = placement.toCanvas[0], up = placement.toCanvas[1];
    // The lower limit keeps later divisions by the density finite when an object is scaled to
    // zero.
    mDensity = glm::max(Vec2(glm::length(right), glm::length(up)) * mWorldDensity.value_or(1), 1e-9f);
    constexpr float Upright = 0.99999f;
    // Both axes must point along those of the canvas. A turn of one degree has a cosine of 0.99985
    // and already stops the snapping, as does mirroring.
    mSnaps = !mWorldDensity && right.x > mDensity.x * Upright && up.y > mDensity.y * Upright;
    // Must come last, as Snapped reads the placement, the density and mSnaps. Clip and box edges
    // then round alike.
    mPlacement.clip = {Snapped(placement.clip.min), Snapped(placement.clip.max)};
}

void Tessellator::DrawBox(const Box& box, const std::shared_ptr<Texture>& texture) {
    Rect rect{Snapped(box.rect.min), Snapped(box.rect.max)};
    // A hairline must not vanish.
    if (mSnaps)
        rect.max = glm::max(rect.max, rect.min + 1.f / mDensity);
    const Vec2 half = rect.Extent() * mDensity / 2.f;
    Shape shape{{texture ? Shader::Picture : Shader::Box, texture}, rect, box.uv};
    shape.clip = mPlacement.clip.Intersection(box.shown);
    shape.color = box.color;
    shape.borderColor = box.borderColor;
    // From here on radius and edge are in pixels. A radius of 1000 on a box of 200 by 80 pixels
    // becomes 40; a border of 0.3 pixels is raised to 1.
    shape.radius = std::clamp(box.radius * Density(), 0.f, std::min(half.x, half.y));
    shape.edge = box.border > 0 ? std::max(std::round(box.border * Density()), 1.f) : 0;
    if (box.shadow > 0)
        AddShadow(shape, box);

    const Rect outer = Grown(rect, mSnaps ? 0 : 1);
    // Shrunk past corners and border, so that what is left has one plain colour. With radius 12
    // and border 2, a snapped box of 200 by 100 pixels leaves 176 by 76, which is enough to split.
    const Rect middle = Grown(rect, -std::ceil(std::max(shape.radius, shape.edge)) - (mSnaps ? 0 : 1));
    // Without the limit, two negative sides would multiply to a positive area and pass for a large
    // middle.
    const Vec2 middlePixels = glm::max(middle.Extent() * mDensity, 0.f);
    if (texture || middlePixels.x * middlePixels.y < LargeArea)
        return AddQuad(shape, outer);
    AddRing(shape, outer, middle);
    shape.brush.shader = Shader::Flat;
    if (box.color.a > 0)
        AddQuad(shape, middle);
}

void Tessellator::DrawIcon(const std::string& name, const Rect& square, Color color) {
    Font& font = Font::ForIcons();
    const float size = mSnaps ? std::round(square.Width() * Density()) / Density() : square.Width();
    if (const Font::GlyphId id = font.Ligature(name))
        AddGlyph(font, id, size, Snapped(square.Center() - size / 2), true, color);
}

void Tessellator::DrawText(const TextLayout& layout, const Writing& writing) {
    const float size = layout.FontSize();
    for (int row = 0; row < std::ssize(layout.Lines()); ++row) {
        const Vec2 top = layout.LineOrigin(row, writing.rect, writing.alignment, writing.lineHeight);
        // The pen sits on the baseline. With size 20 and line height 28 it is 14 + 7.6 = 21.6
        // below the top of the line.
        const Vec2 pen = Snapped(top - Vec2(0, writing.lineHeight / 2 + size * BaselineDrop));
        // Skips rows clearly outside the clip, with a margin for the parts of glyphs above and
        // below the baseline.
        if (pen.y - size > mPlacement.clip.max.y || pen.y + 2 * size < mPlacement.clip.min.y)
            continue;
        const TextLayout::Line& line = layout.Lines()[row];
        for (const auto& character : std::span(layout.Characters()).subspan(line.begin, line.end - line.begin)) {
            Color color = writing.color;
            if (character.color)
                color = character.color->WithAlpha(character.color->a * color.a);
            if (character.code <= ' ' || character.advance == 0 || color.a <= 0)
                continue;
            Font& font = Font::ForText(character.bold);
            AddGlyph(font, font.GlyphOf(character.code), size, pen + Vec2(character.x, 0),
                     character.code >= FirstWideCharacter, color * writing.tint);
        }
    }
}

Vec2 Tessellator::Snapped(Vec2 point) const {
    // Just off the half, where rounding errors would decide.
    constexpr float Half = 0.51f;
    // Rounds the position on the canvas, not within the object, then converts it back. With origin
    // 10.3 and density 2, point 5 lies at 20.3, goes to 20 and returns as 4.85.
    const Vec2 origin = mPlacement.toCanvas[3];
    return mSnaps ? (glm::floor(origin + point * mDensity + Half) - origin) / mDensity : point;
}

Rect Tessellator::Grown(const Rect& rect, float pixels) const {
    return {rect.min - pixels / mDensity, rect.max + pixels / mDensity};
}

void Tessellator::AddShadow(Shape shape, const Box& box) {
    shape.brush = {Shader::Shadow};
    shape.color = box.shadowColor;
    // For this shader the edge carries the spread of the shadow instead of a border width.
    shape.edge = box.shadow * Density();
    // The corners of this hole just touch the rounded corners.
    const Rect hole = Grown(shape.rect, -std::ceil(shape.radius * 0.3f));
    AddRing(shape, Grown(shape.rect, std::ceil(shape.edge)), hole);
}

void Tessellator::AddGlyph(Font& font, Font::GlyphId id, float size, Vec2 pen, bool wholePixel, Color color) {
    const float pixelSize = size * Density();
    // Between pixels, a glyph keeps its detail only if it is drawn finer than they are.
    const float drawnSize = GlyphAtlas::NearestSize(mSnaps ? pixelSize : pixelSize * 1.5f);
    // When exact, one texel covers one screen pixel; otherwise the glyph is scaled from the size
    // it was drawn at.
    const bool isExact = mSnaps && pixelSize <= GlyphAtlas::LargestSize;
    const Vec2 texel = isExact ? Vec2(1 / Density()) : Vec2(size / drawnSize);

    int phase = 0;
    if (isExact) {
        const float x = Snapped(pen).x;
        // Splits the pen into a whole pixel and a phase to its right. If Phases were 4, a pen at
        // pixel 10.75 would snap to 11 with -1 step, and so become pixel 10 with phase 3.
        const int steps = wholePixel ? 0 : std::lround((pen.x - x) * mDensity.x * GlyphAtlas::Phases);
        pen.x = steps < 0 ? x - 1 / mDensity.x : x;
        phase = (steps + GlyphAtlas::Phases) % GlyphAtlas::Phases;
    }
    const GlyphAtlas::Glyph glyph = GlyphAtlas::Shared().Find({&font, id, drawnSize, phase});
    if (!glyph.page)
        return;
    const Rect rect{pen + glyph.box.min * texel, pen + glyph.box.max * texel};
    AddQuad({{Shader::Glyph, nullptr, glyph.page}, rect, glyph.uv, mPlacement.clip, color}, rect);
}

// Four strips that do not overlap, as a translucent colour would show twice where they did.
void Tessellator::AddRing(const Shape& shape, const Rect& outer, const Rect& hole) {
    if (hole.IsEmpty())
        return AddQuad(shape, outer);
    AddQuad(shape, {outer.min, {outer.max.x, hole.min.y}});
    AddQuad(shape, {{outer.min.x, hole.max.y}, outer.max});
    AddQuad(shape, {{outer.min.x, hole.min.y}, {hole.min.x, hole.max.y}});
    AddQuad(shape, {{hole.max.x, hole.min.y}, {outer.max.x, hole.max.y}});
}

void Tessellator::AddQuad(const Shape& shape, const Rect& area) {
    const Rect shown = area.Intersection(shape.clip);
    if (shown.IsEmpty())
        return;
    const auto corner = [&](float x, float y) -> QuadList::Vertex {
        const Vec2 point(x, y);
        // Texture position and distance from the centre follow the shape's rectangle, not the
        // clipped one, so clipping cuts the picture and does not squeeze it.
        return {TransformPoint(mPlacement.toCanvas, Vec3(point, 0)),
                glm::mix(shape.uv.min, shape.uv.max, (point - shape.rect.min) / shape.rect.Extent()),
                (point - shape.rect.Center()) * mDensity,
                Vec4(shape.rect.Extent() * mDensity / 2.f, shape.radius, shape.edge),
                Packed(shape.color, mPlacement.alpha),
                Packed(shape.borderColor, mPlacement.alpha)};
    };
    const auto [min, max] = shown;
    mList.Add(shape.brush, {corner(min.x, min.y), corner(min.x, max.y), corner(max.x, max.y), corner(max.x, min.y)});
}

} // namespace soma
