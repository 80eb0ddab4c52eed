/*
 * Fits content with a native size into a rectangle, on the basis of what the subclass returns from
 * NativeSize; a zero size switches the fitting off.
 */
#include "engine/canvas/graphics/PictureGraphic.h"

#include "engine/canvas/Alignment.h"

namespace soma {

void PictureGraphic::SetNativeSize() {
    if (const Vec2 size = NativeSize(); size != Vec2())
        Transform().SetExtent(size);
}

float PictureGraphic::PreferredHeightAt(float width) const {
    const Vec2 size = NativeSize();
    // Content of 200 by 100 at width 300 asks for 100 * 300 / 200 = 150.
    return keepAspect && size.x > 0 && width > 0 ? size.y * width / size.x : size.y;
}

void PictureGraphic::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Add("keep-aspect", keepAspect);
    fields.Add("radius", radius);
}

Rect PictureGraphic::ContentRect(const Rect& rect) const {
    const Vec2 size = NativeSize();
    if (!keepAspect || size.x <= 0 || size.y <= 0)
        return rect;
    // The smaller ratio wins, so neither side overflows.
    return Aligned(size * std::min(rect.Width() / size.x, rect.Height() / size.y), rect, Alignment::Center);
}

} // namespace soma
