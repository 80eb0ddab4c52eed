/*
 * Lays out and draws text around its object's origin. LocalRect refreshes the layout, and Paint
 * depends on that call before it hands the same layout to the painter.
 */
#include "engine/canvas/text/Text3D.h"

#include "engine/core/Fields.h"

namespace soma {

Rect Text3D::LocalRect() const {
    mLayout.Update({.text = text, .fontSize = fontSize, .bold = bold, .markup = true});
    // Aligning against an empty rectangle puts the chosen point of the text at the object's
    // position.
    return Aligned(mLayout.Extent(fontSize * lineSpacing), {}, alignment);
}

void Text3D::Describe(Fields& fields) {
    fields.Add("text", text);
    fields.Add("font-size", fontSize);
    fields.Add("bold", bold);
    fields.Add("color", color);
    fields.Add("align", alignment);
    fields.Add("line-spacing", lineSpacing);
    fields.Add("background", background);
    fields.Add("sort-order", sortOrder);
}

void Text3D::Paint(Painter& painter) const {
    if (text.empty() || fontSize <= 0)
        return;
    const Rect rect = LocalRect();
    painter.Place({});
    if (background.a > 0) {
        // Grows with the text: a font size of 0.1 gives 0.04 at the sides and 0.01 above and
        // below.
        const Vec2 padding = Vec2(0.4f, 0.1f) * fontSize;
        painter.DrawBox({{rect.min - padding, rect.max + padding}, background, padding.x}, nullptr);
    }
    painter.DrawText(mLayout, {rect, alignment, fontSize * lineSpacing, color});
}

} // namespace soma
