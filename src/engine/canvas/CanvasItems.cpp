/*
 * Flattens the object trees below root canvases into a list of graphics, each with the context it
 * is drawn and hit by. Enter works out an object's own context from what its parent passes down,
 * and PassedDown then adds the object's mask, which therefore cuts its children but not itself.
 * CanvasContext::Of takes the same two steps for a single object, starting at its root.
 */
#include "engine/canvas/CanvasItems.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectMask.h"
#include "engine/canvas/graphics/Graphic.h"

namespace soma {
namespace {

Rect BoxAround(const Rect& rect, const Mat4& matrix) {
    const Bounds bounds = Bounds{Vec3(rect.min, 0), Vec3(rect.max, 0)}.Transformed(matrix);
    return {bounds.min, bounds.max};
}

/// Exact unless the object is turned against its mask by other than right angles.
Rect ClipInObjectSpace(const CanvasContext& context) {
    if (context.clip == Painter::Everywhere)
        return context.clip;
    return BoxAround(context.clip, glm::inverse(context.toCanvas));
}

/// `context` is what the parent passes down, or empty for a root.
std::optional<CanvasContext> Enter(const SceneObject& object, CanvasContext context) {
    const auto* canvas = object.Get<Canvas>();
    if (!object.IsActiveInHierarchy() || object.IsCollapsed() || (canvas && !canvas->IsRunning()))
        return std::nullopt;
    // An empty context marks the root, which must carry a Canvas because it is dereferenced next.
    // A world canvas starts from the identity, since its space is that of the root's own object.
    const bool isRoot = !context.canvas;
    if (isRoot)
        context.toCanvas = canvas->space == CanvasSpace::Screen ? object.WorldMatrix() : Mat4();
    else
        context.toCanvas *= object.LocalPose().Matrix();
    if (const auto* transform = object.Get<RectTransform>())
        context.rect = transform->LocalRect();
    if (canvas) {
        context.canvas = canvas;
        // An inner canvas drops the masks above it, but alpha and the pointer switch still come
        // down: alpha 0.5 inside 0.5 gives 0.25.
        context.clip = Painter::Everywhere;
        context.takesPointer &= canvas->takesPointer;
    }
    if (const auto* group = object.GetEnabled<CanvasGroup>()) {
        context.alpha *= Clamp01(group->alpha);
        context.takesPointer &= group->blocksPointer;
    }
    return context;
}

CanvasContext PassedDown(const SceneObject& object, CanvasContext context) {
    if (const auto* mask = object.GetEnabled<RectMask>()) {
        // Padding can exceed the rectangle: 6 on both sides of a width of 10 puts min at 6 and max
        // at 4. Such an opening becomes an empty clip without going through BoxAround.
        const Rect opening = mask->padding.Shrink(context.rect);
        context.clip = opening.IsEmpty() ? Rect{} : context.clip.Intersection(BoxAround(opening, context.toCanvas));
    }
    return context;
}

void Collect(const SceneObject& object, const CanvasContext& above, std::vector<CanvasItem>& items) {
    const auto context = Enter(object, above);
    if (!context)
        return;
    // A graphic that is masked out entirely is left off, yet the walk goes on, because a canvas
    // further down resets the clip. Faded graphics stay in, as they can still be hit.
    if (auto* graphic = object.GetEnabled<Graphic>(); graphic && !context->clip.IsEmpty())
        items.push_back({graphic, *context});
    const CanvasContext below = PassedDown(object, *context);
    for (int i = 0; i < object.ChildCount(); ++i)
        Collect(object.Child(i), below, items);
}

} // namespace

std::optional<CanvasContext> CanvasContext::Of(const SceneObject& object) {
    const Canvas* root = Canvas::RootOf(object);
    if (!root)
        return std::nullopt;
    if (&root->Owner() == &object)
        return Enter(object, {});
    const auto above = Of(*object.Parent());
    return above ? Enter(object, PassedDown(*object.Parent(), *above)) : std::nullopt;
}

std::vector<CanvasItem> ItemsOf(std::span<const Canvas* const> roots) {
    std::vector<CanvasItem> items;
    for (const Canvas* root : roots)
        Collect(root->Owner(), {}, items);
    // Goes by the nearest canvas, so an inner canvas of order 1 moves behind everything of order 0
    // in the list and is painted later. The stable sort keeps tree order among equals.
    const auto orderOf = [](const CanvasItem& item) { return item.context.canvas->sortOrder; };
    if (!std::ranges::is_sorted(items, {}, orderOf))
        std::ranges::stable_sort(items, {}, orderOf);
    return items;
}

std::vector<CanvasItem> ScreenItems() {
    auto roots = Canvas::Roots();
    std::erase_if(roots, [](const Canvas* root) { return root->space != CanvasSpace::Screen; });
    return ItemsOf(roots);
}

void PaintItems(Painter& painter, std::span<const CanvasItem> items) {
    for (const auto& [graphic, context] : items) {
        if (context.alpha <= 0)
            continue;
        painter.Place({context.toCanvas, ClipInObjectSpace(context), context.alpha});
        graphic->Paint(painter, context.rect);
    }
}

} // namespace soma
