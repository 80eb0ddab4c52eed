/*
 * Swaps an object's placement, and its group's kind, whenever the shape of its root canvas
 * changes. The wide placement is saved on leaving the wide shape and put back before another is
 * applied.
 */
#include "engine/canvas/layout/UprightPlace.h"

#include "engine/canvas/Canvas.h"

namespace soma {

void UprightPlace::Describe(Fields& fields) {
    fields.Add("upright-anchor", anchor);
    fields.Add("upright-at", at);
    fields.Add("upright-size", size);
    fields.Add("upright-margin", margin);
    fields.Add("upright-layout", layout);
    fields.Add("upright-below", below);
    fields.Add("upright-below-margin", belowMargin);
}

UprightPlace::Shape UprightPlace::ShapeNow() const {
    const Canvas* canvas = Canvas::RootOf(Owner());
    if (!canvas)
        return mShape;
    const Vec2 screen = RectTransform::RectOf(canvas->Owner()).Extent();
    // A square canvas is not upright. With `below` at 800, 500 x 700 is upright, 700 x 500 narrow
    // and 900 x 500 wide.
    if (screen.y > screen.x)
        return Shape::Upright;
    return below && screen.x < *below ? Shape::Narrow : Shape::Wide;
}

void UprightPlace::Follow() {
    const Shape shape = ShapeNow();
    if (shape == mShape)
        return;
    mShape = shape;
    RectTransform& rect = RectTransform::Of(Owner());
    auto* group = Owner().Get<LayoutGroup>();
    // Going from narrow to upright also passes through here, so that what gets saved below is the
    // wide place and not an altered one.
    if (mWide) {
        const Wide wide = *std::exchange(mWide, std::nullopt);
        if (group)
            group->kind = wide.layout;
        rect.SetPlacement(wide.placement);
    }
    if (shape == Shape::Wide)
        return;
    mWide = {rect.GetPlacement(), group ? group->kind : LayoutKind::Column};
    if (group && layout)
        group->kind = *layout;
    const auto& shapeMargin = shape == Shape::Narrow && belowMargin ? belowMargin : margin;
    rect.Reshape(anchor, at.value_or(Vec2()), size, shapeMargin);
}

} // namespace soma
