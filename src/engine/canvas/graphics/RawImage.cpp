/*
 * Draws a chosen part of a texture as one box, with size and proportions taken from that part.
 */
#include "engine/canvas/graphics/RawImage.h"

#include "engine/canvas/graphics/Painter.h"
#include "engine/render/Texture.h"

namespace soma {

Vec2 RawImage::NativeSize() const {
    // The absolute value allows a reversed uv, which mirrors the picture. Half the width of 512 by
    // 256 gives 256 by 256.
    return texture ? Vec2(texture->GetSize()) * glm::abs(uv.Extent()) : Vec2();
}

void RawImage::Paint(Painter& painter, const Rect& rect) const {
    if (const Color fill = color * tint; !rect.IsEmpty() && fill.a > 0)
        painter.DrawBox({.rect = ContentRect(rect), .color = fill, .radius = radius, .uv = uv}, texture);
}

void RawImage::Describe(Fields& fields) {
    PictureGraphic::Describe(fields);
    fields.Add("texture", texture);
    fields.Add("uv-min", uv.min);
    fields.Add("uv-max", uv.max);
}

} // namespace soma
