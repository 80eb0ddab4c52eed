/*
 * Tells whether a canvas is wide but low, and turns layout groups into rows while it is. Nothing
 * is cached: IsShortCanvas measures the root canvas at each call, and RowWhenShort asks it on
 * creation and in each late update.
 */
#include "anatomy/panels/ShortCanvas.h"

#include <algorithm>

#include "engine/canvas/Canvas.h"
#include "engine/scene/World.h"

namespace soma::anatomy {
namespace {

/// The column at the right needs 1152 units in the player: system bar, anatomy tool bar, tools and the bottom window.
constexpr float ShortHeight = 1100;

} // namespace

bool IsShortCanvas(const SceneObject& object) {
    const Canvas* canvas = Canvas::RootOf(object);
    if (!canvas)
        return false;
    const Vec2 extent = RectTransform::RectOf(canvas->Owner()).Extent();
    // Both sides are in canvas units: 1920 by 1000 is short, 800 by 1000 is upright and so is not,
    // and 1920 by 1100 is just high enough.
    return extent.x > extent.y && extent.y < ShortHeight;
}

float LowestBottom(std::initializer_list<std::string_view> windows, const Rect& across, float top) {
    for (const std::string_view name : windows) {
        SceneObject* window = World::Find(name);
        if (!window || window->IsCollapsed())
            continue;
        const Rect rect = RectTransform::Of(*window).ScreenRect();
        if (!rect.IsEmpty() && rect.min.x < across.max.x && across.min.x < rect.max.x)
            top = std::min(top, rect.min.y);
    }
    return top;
}

void RowWhenShort::Follow() {
    auto* group = Owner().Get<LayoutGroup>();
    if (!group)
        return;
    const bool isShort = IsShortCanvas(Owner());
    // The saved kind doubles as the flag that the row is in force. Without this return, a second
    // pass on a short canvas would save Row as the template's kind.
    if (isShort == mTemplateKind.has_value())
        return;
    if (isShort) {
        mTemplateKind = group->kind;
        group->kind = LayoutKind::Row;
    } else {
        group->kind = *std::exchange(mTemplateKind, std::nullopt);
    }
}

} // namespace soma::anatomy
