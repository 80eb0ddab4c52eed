/*
 * Converts between pixels and world points and finds the graphics under a pixel, for canvases on
 * the screen and in the world. Enabling a canvas adds it to a shared set, from which Roots picks
 * those that no other encloses. Space and camera are taken from the root, so an inner canvas
 * converts as its root does. Hit tests walk the same items as painting. A world root offers its
 * Painting to the cameras, while a screen root is fitted to the screen.
 */
#include "engine/canvas/Canvas.h"

#include "engine/app/Screen.h"
#include "engine/canvas/CanvasItems.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/graphics/WorldPainting.h"
#include "engine/core/OrderedSet.h"
#include "engine/render/Camera.h"

namespace soma {
namespace {

OrderedSet<Canvas> running;

std::optional<CanvasHit> Hit(const CanvasItem& item, Vec2 screenPoint) {
    const auto& [graphic, context] = item;
    if (!graphic->takesPointer || !context.takesPointer)
        return std::nullopt;
    const auto world = context.canvas->ScreenToWorld(screenPoint, graphic->Owner());
    if (!world)
        return std::nullopt;
    const Vec3 local = graphic->Owner().ToLocal(*world);
    // The rectangle is in the object's space but the clip in the canvas's, so the point is carried
    // over by toCanvas before the second test.
    if (!context.rect.Contains(local) || !context.clip.Contains(TransformPoint(context.toCanvas, local)))
        return std::nullopt;
    return CanvasHit{graphic, *world};
}

} // namespace

/// Shows the canvas while it is a root in the world.
class Canvas::Painting final : public WorldPainting {
public:
    explicit Painting(const Canvas& canvas) : mCanvas(canvas) {}

    const SceneObject& DrawnObject() const override { return mCanvas.Owner(); }
    int DrawOrder() const override { return mCanvas.sortOrder; }

private:
    void Paint(Painter& painter) const override { PaintItems(painter, ItemsOf(std::array{&mCanvas})); }

    const Canvas& mCanvas;
};

Canvas::Canvas() : mPainting(std::make_unique<Painting>(*this)) {}

Canvas::~Canvas() = default;

// Climbs to the top and lets later finds replace earlier ones, so the outermost wins. Whether a
// canvas is running is not asked: one inside a stopped canvas is still no root.
Canvas* Canvas::RootOf(const SceneObject& object) {
    Canvas* root = nullptr;
    for (const SceneObject* above = &object; above; above = above->Parent())
        if (auto* canvas = above->Get<Canvas>(); canvas && canvas->space != CanvasSpace::Inherit)
            root = canvas;
    return root;
}

std::vector<Canvas*> Canvas::Roots() {
    auto roots = running.Items();
    std::erase_if(roots, [](const Canvas* canvas) { return !canvas->IsRoot(); });
    return roots;
}

float Canvas::ScaleFactor() const {
    const Canvas* root = RootOf(Owner());
    const auto* scaler =
        root && root->space == CanvasSpace::Screen ? root->Owner().GetEnabled<CanvasScaler>() : nullptr;
    return scaler ? scaler->FactorFor(Screen::Extent()) : 1;
}

std::optional<Vec3> Canvas::ScreenToWorld(Vec2 screenPoint, const SceneObject& plane) const {
    if (plane.IsCollapsed())
        return std::nullopt;
    if (!IsInWorld())
        return Vec3(screenPoint, plane.Position().z);
    const Camera* camera = PointingCamera();
    if (!camera)
        return std::nullopt;
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    const Vec3 normal = plane.Forward();
    // A plane 5 ahead, met squarely by a ray of length 1, gives 5 / 1 = 5. A ray along the plane
    // divides by zero, which isfinite turns away, and a negative result lies behind the origin.
    const float distance = glm::dot(plane.Position() - ray.origin, normal) / glm::dot(ray.direction, normal);
    return std::isfinite(distance) && distance >= 0 ? std::optional(ray.At(distance)) : std::nullopt;
}

std::optional<Vec2> Canvas::WorldToScreen(Vec3 worldPoint) const {
    if (!IsInWorld())
        return worldPoint;
    const Camera* camera = PointingCamera();
    const Vec3 point = camera ? camera->WorldToScreenPoint(worldPoint) : Vec3();
    return point.z > 0 ? std::optional<Vec2>(point) : std::nullopt;
}

Rect Canvas::ScreenRectOf(const SceneObject& object) const {
    return object.IsCollapsed() ? Rect{} : OnScreen(RectTransform::RectOf(object), object.WorldMatrix());
}

std::vector<CanvasHit> Canvas::HitsAt(Vec2 screenPoint) const {
    auto hits = AllHitsAt(screenPoint);
    std::erase_if(hits, [this](const CanvasHit& hit) { return !hit.graphic->Owner().IsWithin(Owner()); });
    return hits;
}

std::vector<CanvasHit> Canvas::AllHitsAt(Vec2 screenPoint) {
    // Gathered from back to front.
    std::vector<std::pair<int, CanvasHit>> inWorld;
    for (const Canvas* root : Roots()) {
        const Camera* camera = root->IsInWorld() ? root->PointingCamera() : nullptr;
        const auto onPlane = camera ? root->ScreenToWorld(screenPoint, root->Owner()) : std::nullopt;
        if (!onPlane)
            continue;
        // Measured to the root's plane, not to the graphic, so hits on one canvas tie and the
        // stable sort keeps their drawing order.
        const float distance = glm::distance(*onPlane, camera->ScreenPointToRay(screenPoint).origin);
        for (const CanvasItem& item : ItemsOf(std::array{root}))
            if (const auto hit = Hit(item, screenPoint))
                inWorld.push_back({root->sortOrder, {hit->graphic, hit->worldPoint, distance}});
    }
    // Lowest order first and, within an order, farthest first. Orders 0, 0 and 1 at distances 5,
    // 10 and 20 are sorted as 10, 5, 20; the reversal below then puts 20 on top, followed by 5.
    std::ranges::stable_sort(inWorld, {}, [](const auto& hit) { return std::pair(hit.first, -hit.second.distance); });

    std::vector<CanvasHit> hits;
    for (const auto& [order, hit] : inWorld)
        hits.push_back(hit);
    for (const CanvasItem& item : ScreenItems())
        if (const auto hit = Hit(item, screenPoint))
            hits.push_back(*hit);
    std::ranges::reverse(hits);
    return hits;
}

Rect Canvas::VisibleRect(const SceneObject& object) {
    const auto context = CanvasContext::Of(object);
    if (!context || context->alpha <= 0 || context->clip.IsEmpty())
        return {};
    const Canvas& root = *RootOf(object);
    Rect visible = root.ScreenRectOf(object).Intersection({{}, Screen::Extent()});
    // The clip of a screen canvas is in pixels already and takes the identity; that of a world
    // canvas is in its root's space.
    if (context->clip != Painter::Everywhere)
        visible =
            visible.Intersection(root.OnScreen(context->clip, root.IsInWorld() ? root.Owner().WorldMatrix() : Mat4()));
    return visible.IsEmpty() ? Rect{} : visible;
}

void Canvas::FitToScreen() {
    if (space != CanvasSpace::Screen || !IsRoot())
        return;
    const Vec2 screen = Screen::Extent();
    const float factor = ScaleFactor();
    RectTransform& transform = RectTransform::Of(Owner());
    // Units times scale must give the screen: 1920 pixels at factor 2 are 960 units. Both anchors
    // go to one point first, so that the size delta is the size itself.
    if (transform.Extent() != screen / factor) {
        transform.SetAnchor(Anchor::Center);
        transform.SetSizeDelta(screen / factor);
    }
    Owner().SetLocalScale(factor);
    // Puts the lower left corner at pixel (0, 0). The pivot is read this late because SetAnchor
    // above may have moved it.
    Owner().SetPosition(Vec3(screen * transform.Pivot(), 0));
}

void Canvas::Describe(Fields& fields) {
    fields.Add("space", space);
    fields.Add("sort-order", sortOrder);
    fields.Add("takes-pointer", takesPointer);
    fields.Add("event-camera", eventCamera);
}

void Canvas::Enabled() {
    running.Add(this);
    FitToScreen();
    OfferToCameras();
}

// The space is a plain field and the canvas may come to lie in another, so the offer is renewed on
// each update.
void Canvas::LateUpdate() {
    OfferToCameras();
}

void Canvas::Disabled() {
    running.Remove(this);
    IWorldDrawable::Remove(*mPainting);
}

void Canvas::OfferToCameras() {
    // A camera draws its picture again whenever one of its drawables comes, goes or moves.
    if (space == CanvasSpace::World && IsRoot())
        IWorldDrawable::Add(*mPainting);
    else
        IWorldDrawable::Remove(*mPainting);
}

bool Canvas::IsInWorld() const {
    const Canvas* root = RootOf(Owner());
    return root && root->space == CanvasSpace::World;
}

// Dereferences the root unchecked, so IsInWorld must have held first. The camera set on the root
// counts, not one set on an inner canvas.
Camera* Canvas::PointingCamera() const {
    Camera* own = RootOf(Owner())->eventCamera;
    return own ? own : Camera::Main();
}

Rect Canvas::OnScreen(const Rect& rect, const Mat4& toWorld) const {
    Bounds box;
    // A turn or perspective can make any corner the outermost, so all four are projected; one
    // behind the camera empties the whole box.
    for (const Vec2& corner : {rect.min, rect.max, Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y)}) {
        const auto point = WorldToScreen(TransformPoint(toWorld, Vec3(corner, 0)));
        if (!point)
            return {};
        box.Include(Vec3(*point, 0));
    }
    return {box.min, box.max};
}

} // namespace soma
