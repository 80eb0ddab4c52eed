/*
 * Supplies what graphics share: a preferred height, asked for at the rect's present width, and the
 * described fields.
 */
#include "engine/canvas/graphics/Graphic.h"

namespace soma {

float Graphic::PreferredHeight() const {
    return PreferredHeightAt(RectTransform::RectOf(Owner()).Width());
}

void Graphic::Describe(Fields& fields) {
    fields.Add("color", color);
    fields.Add("takes-pointer", takesPointer);
}

} // namespace soma
