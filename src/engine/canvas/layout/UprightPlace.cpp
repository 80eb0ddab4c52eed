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
}

void UprightPlace::Follow() {
    const Canvas* canvas = Canvas::RootOf(Owner());
    if (!canvas)
        return;
    const Vec2 screen = RectTransform::RectOf(canvas->Owner()).Extent();
    const bool upright = screen.y > screen.x || (below && screen.x < *below);
    if (upright == mWide.has_value())
        return;
    RectTransform& rect = RectTransform::Of(Owner());
    auto* group = Owner().Get<LayoutGroup>();
    if (!upright) {
        const Wide wide = *std::exchange(mWide, std::nullopt);
        if (group)
            group->kind = wide.layout;
        return rect.SetPlacement(wide.placement);
    }
    mWide = {rect.GetPlacement(), group ? group->kind : LayoutKind::Column};
    if (group && layout)
        group->kind = *layout;
    rect.Reshape(anchor, at.value_or(Vec2()), size, margin);
}

} // namespace soma
