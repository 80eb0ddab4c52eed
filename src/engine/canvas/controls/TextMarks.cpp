#include "engine/canvas/controls/TextMarks.h"

#include "engine/canvas/graphics/Painter.h"

namespace soma {

void TextMarks::Paint(Painter& painter, const Rect& rect) const {
    for (const Mark& mark : marks)
        painter.DrawBox({.rect = {rect.min + mark.rect.min, rect.min + mark.rect.max},
                         .color = color.WithAlpha(color.a * mark.opacity)},
                        nullptr);
}

} // namespace soma
