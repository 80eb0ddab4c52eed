/*
 * Shrinks an object through its local scale by the tighter axis: a 400 x 300 rectangle in 200 x
 * 300 gets 0.5. Empty rectangles are skipped, avoiding division by zero.
 */
#include "engine/canvas/layout/FitInParent.h"

#include "engine/canvas/RectTransform.h"

namespace soma {

void FitInParent::LateUpdate() {
    SceneObject* parent = Owner().Parent();
    if (!parent)
        return;
    const Vec2 room = RectTransform::Of(*parent).Extent();
    const Vec2 size = RectTransform::Of(Owner()).Extent();
    if (size.x <= 0 || size.y <= 0)
        return;
    const float scale = std::min({1.f, room.x / size.x, room.y / size.y});
    if (Owner().LocalScale() != Vec3(scale))
        Owner().SetLocalScale(scale);
}

} // namespace soma
