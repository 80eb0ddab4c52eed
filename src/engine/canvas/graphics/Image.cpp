/*
 * Paints one of two things. With no texture but an icon name, it draws a centred square glyph and
 * stops there; otherwise it draws a single box, textured or plain, with border and shadow. A
 * sprite, when set, supplies both texture and name, and the image's own icon is ignored.
 */
#include "engine/canvas/graphics/Image.h"

#include "engine/canvas/graphics/Painter.h"

namespace soma {
namespace {

// Only one side of the result is finite, so the rectangle cuts along one axis and leaves shadow
// and border free on the others. For x from 0 to 200, Right and 0.25 give min.x = 200 - 50 = 150.
Rect FilledPart(const Rect& rect, FillFrom from, float amount) {
    Rect part = Painter::Everywhere;
    if (amount >= 1)
        return part;
    const int axis = from == FillFrom::Left || from == FillFrom::Right ? 0 : 1;
    const float length = rect.Extent()[axis] * amount;
    if (from == FillFrom::Left || from == FillFrom::Bottom)
        part.max[axis] = rect.min[axis] + length;
    else
        part.min[axis] = rect.max[axis] - length;
    return part;
}

} // namespace

Vec2 Image::NativeSize() const {
    return sprite ? sprite->NativeSize() : Vec2(icon.empty() ? 0 : Sprite::IconSize);
}

void Image::Paint(Painter& painter, const Rect& rect) const {
    const Color fill = color * tint;
    // A transparent fill still goes on when there is a border, which has its own colour.
    if (rect.IsEmpty() || fillAmount <= 0 || (fill.a <= 0 && border <= 0))
        return;
    const auto texture = sprite ? sprite->texture : nullptr;
    if (const std::string& name = sprite ? sprite->icon : icon; !texture && !name.empty()) {
        const Vec2 square(std::min(rect.Width(), rect.Height()));
        return painter.DrawIcon(name, Aligned(square, rect, Alignment::Center), fill);
    }
    const Rect content = ContentRect(rect);
    // Measured on the content, not on the whole rectangle, so that with kept proportions half an
    // amount shows half of the picture.
    const Rect filled = FilledPart(content, fillFrom, fillAmount);
    // A picture is cut off; a plain box gets shorter, and so keeps its round corners.
    painter.DrawBox({.rect = texture ? content : content.Intersection(filled),
                     .color = fill,
                     .radius = radius,
                     .border = border,
                     .borderColor = borderColor * tint,
                     .shadow = shadow,
                     .shadowColor = shadowColor.WithAlpha(shadowColor.a * fill.a),
                     .shown = texture ? filled : Painter::Everywhere},
                    texture);
}

void Image::Describe(Fields& fields) {
    PictureGraphic::Describe(fields);
    fields.Add("sprite", sprite);
    fields.Add("icon", icon);
    fields.Add("border", border);
    fields.Add("border-color", borderColor);
    fields.Add("shadow", shadow);
    fields.Add("shadow-color", shadowColor);
    fields.Add("fill-amount", fillAmount);
    fields.Add("fill-from", fillFrom);
}

} // namespace soma
