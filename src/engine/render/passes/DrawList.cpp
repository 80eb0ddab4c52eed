/*
 * Decides what a camera draws and in which order, and hashes what its picture depends on so that
 * an unchanged one can be kept. `Add` tests a box against the view, picks a level of detail for
 * each sub-mesh and files it under one of three passes; `Sort` belongs after the last addition.
 * `FingerprintOfSight` works apart from the list: it reads what is on the camera's layers, in view
 * or not, and uses `SightMemory` to avoid walking all renderers while nothing has changed.
 */
#include "engine/render/passes/DrawList.h"

#include "engine/render/Camera.h"
#include "engine/render/Fingerprint.h"
#include "engine/render/Highlighter.h"
#include "engine/render/Light.h"

namespace soma {
namespace {

// Stops at the first level that is too coarse, so errors have to rise from level to level. With
// errors of 0, 0.1, 0.3 and 0.6 and a tolerance of 0.5 it gives level 2. Level 0 is taken whatever
// its error.
int CoarsestLevel(const SubMesh& subMesh, float toleratedError) {
    int level = 0;
    while (level + 1 < std::ssize(subMesh.levels) && subMesh.levels[level + 1].error < toleratedError)
        ++level;
    return level;
}

/// How far a box reaches from its centre along a direction.
float Reach(const Bounds& bounds, Vec3 direction) {
    // The absolute values pick the corner that lies farthest along the direction. A box of 2 x 4 x
    // 6 reaches 3 along (1, 1, 0): the result grows with the length of the direction.
    return glm::dot(glm::abs(direction), bounds.Extent()) / 2;
}

bool IsOverlay(const DrawItem& item) {
    // Items that draw themselves have no material and do not count as overlays.
    return item.material && item.material->shader == Shader::Overlay;
}

std::uint64_t LookOf(const Material& material) {
    Fingerprint look;
    material.AddTo(look);
    return look.Value();
}

/// Stable. It works each key out once and moves each item once.
template <class KeyOf>
void SortBy(std::vector<DrawItem>& items, KeyOf keyOf) {
    std::vector<std::pair<std::invoke_result_t<KeyOf, DrawItem>, std::size_t>> keys;
    for (const DrawItem& item : items)
        keys.emplace_back(keyOf(item), keys.size());
    // The index settles ties between equal keys, which is what makes the sort stable.
    std::ranges::sort(keys);
    std::vector<DrawItem> sorted;
    sorted.reserve(items.size());
    for (const auto& [key, index] : keys)
        sorted.push_back(items[index]);
    items = std::move(sorted);
}

/// Brings the memory up to date. Walking the objects and meshes of a large model costs more than the rest of an idle
/// frame, so it is done only after a change.
void Recall(const Camera& camera, SightMemory& memory) {
    const std::array<std::uint64_t, 4> counts{SceneObject::PlacementChanges(), Mesh::Changes(), Renderer::AllChanges(),
                                              camera.layers};
    // Empty before the first call, so that one goes through. The lists below hold bare pointers: a
    // renderer that comes or goes, or gets other materials, must alter one of these counts.
    if (std::exchange(memory.counts, counts) == counts)
        return;
    memory.seen.clear();
    memory.materials.clear();
    Fingerprint placement;
    for (const Renderer* renderer : Renderer::All()) {
        if (!renderer->Owner().IsOnLayers(camera.layers))
            continue;
        memory.seen.push_back(renderer);
        renderer->AddPlacementTo(placement);
        for (const auto& material : renderer->SharedMaterials())
            if (material)
                memory.materials.push_back(material.get());
    }
    memory.placement = placement.Value();
}

/// The objects of a model lie all over the memory. Asking for each a few steps ahead lets their loads overlap, which
/// makes an idle frame several times as fast. `size` covers what `AddTo` reads.
template <class T>
void AddAll(const std::vector<const T*>& objects, std::size_t size, Fingerprint& fingerprint) {
    constexpr std::size_t Ahead = 8;
    constexpr std::size_t CacheLine = 64;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (i + Ahead < objects.size()) {
            const char* bytes = reinterpret_cast<const char*>(objects[i + Ahead]);
            // The last byte is fetched as well, since an object need not start on a cache line.
            // One of 130 bytes that starts at byte 63 of a line touches four lines, and the steps
            // of 64 reach three.
            for (std::size_t at = 0; at < size; at += CacheLine)
                __builtin_prefetch(bytes + at);
            __builtin_prefetch(bytes + size - 1);
        }
        objects[i]->AddTo(fingerprint);
    }
}

} // namespace

// Keeps a reference to the view, which has to outlive the list.
DrawList::DrawList(const View& view, float tolerance) : mView(view), mTolerance(tolerance), mPlanes(view.Planes()) {}

bool DrawList::IsInView(const Bounds& bounds) const {
    const Vec4 center(bounds.Center(), 1);
    // The planes are not normalised, which does no harm: distance and reach grow by the same
    // factor. A centre 3 outside with a reach of 5 still counts as in view. The test may let
    // through a box near a corner of the view, but does not drop a visible one.
    const auto reachesInside = [&](Vec4 plane) { return glm::dot(plane, center) + Reach(bounds, Vec3(plane)) >= 0; };
    return !bounds.IsEmpty() && std::ranges::all_of(mPlanes, reachesInside);
}

float DrawList::ToleratedError(const Bounds& bounds, const Mat4& meshToWorld) const {
    // Measured at the near side of the box, where an error shows largest. At or behind the eye
    // `PixelsPerUnit` holds the depth to a tiny positive value, which leads to a very small
    // tolerance and so to fine levels.
    const float nearest = mView.DepthOf(bounds.Center()) - Reach(bounds, mView.forward);
    float scale = 0;
    for (int i = 0; i < 3; ++i)
        scale = std::max(scale, glm::length(Vec3(meshToWorld[i])));
    // The largest of the three axis scales counts. With 0.4 pixels tolerated, 100 pixels to a unit
    // and a scale of 2, the mesh may be off by 0.002 of its own units.
    return mTolerance / (mView.PixelsPerUnit(nearest) * scale);
}

void DrawList::Add(const Renderer& renderer) {
    const Bounds bounds = renderer.WorldBounds();
    if (!IsInView(bounds))
        return;
    this->bounds.Include(bounds);
    DrawItem item{.renderer = &renderer,
                  .mesh = &renderer.MeshFor(mView),
                  .meshToWorld = renderer.MeshToWorld(),
                  .order = renderer.sortingOrder,
                  .depth = mView.DepthOf(bounds.Center())};
    const float toleratedError = ToleratedError(bounds, item.meshToWorld);
    // One item serves for all sub-meshes: each push copies it as it stands.
    for (; item.subMesh < item.mesh->SubMeshCount(); ++item.subMesh) {
        item.level = CoarsestLevel(item.mesh->Data().subMeshes[item.subMesh], toleratedError);
        item.material = &renderer.MaterialFor(item.subMesh);
        if (item.TriangleCount() == 0)
            continue;
        // Comes before the question of blending, so an X-ray material goes to the ghosts either
        // way.
        if (item.material->shader == Shader::Xray)
            ghosts.push_back(item);
        else
            (item.material->IsBlended() ? blended : opaque).push_back(item);
    }
}

void DrawList::Add(IWorldDrawable& drawable) {
    if (drawable.DrawnObject().IsCollapsed())
        return;
    // Before the bounds are read, so that the test sees those that the preparation leaves. It runs
    // even for things that prove to be out of view.
    drawable.Prepare();
    if (const Bounds drawn = drawable.DrawnBounds(); IsInView(drawn)) {
        bounds.Include(drawn);
        blended.push_back({.custom = &drawable, .order = drawable.DrawOrder(), .depth = mView.DepthOf(drawn.Center())});
    }
}

void DrawList::Sort() {
    // In software a change of colour costs more than a small mesh. Within one look near things go first, so that what
    // they hide is not shaded.
    for (DrawItem& item : opaque)
        item.look = LookOf(*item.material);
    // Looks are ordered by their hash, which only serves to bring equal ones together.
    SortBy(opaque, [](const DrawItem& item) { return std::pair(item.look, item.depth); });
    // Overlays come last, then lower orders go first, then far things before near ones: depths of
    // 2 and 9 give keys of -2 and -9, so 9 is drawn first. Ghosts stay in the order in which they
    // were added.
    SortBy(blended, [](const DrawItem& item) { return std::tuple(IsOverlay(item), item.order, -item.depth); });
}

Rect ScreenRect(const Bounds& bounds, const View& view) {
    const Rect whole{{0, 0}, Vec2(view.size)};
    if (bounds.IsEmpty())
        return {};
    // Inside out at first, so that the first corner sets both ends.
    Rect rect{whole.max, whole.min};
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits choose between the ends of the axes: corner 5 takes the largest x, the
        // smallest y and the largest z.
        const glm::bvec3 far(corner & 1, corner & 2, corner & 4);
        const Vec4 clip = view.worldToClip * Vec4(glm::mix(bounds.min, bounds.max, far), 1);
        // Dividing by such a w would mirror the point or fail, so the box is taken to cover
        // everything.
        if (clip.w <= 0)
            return whole;
        // From -1..1 to pixels: 0.5 across a width of 800 lands on 600.
        const Vec2 pixel = (Vec2(clip) / clip.w + 1.f) * 0.5f * whole.max;
        rect = {glm::min(rect.min, pixel), glm::max(rect.max, pixel)};
    }
    return rect.Intersection(whole);
}

std::optional<std::uint64_t> FingerprintOfSight(const Camera& camera, SightMemory& memory) {
    Recall(camera, memory);
    Fingerprint sight;
    // Added only when there are renderers, so that a sight of nothing keeps the value of a fresh
    // fingerprint, which the test below looks for.
    if (!memory.seen.empty())
        sight.Add(memory.placement);
    AddAll(memory.seen, sizeof(MeshRenderer), sight);
    AddAll(memory.materials, sizeof(Material), sight);
    // Drawables are asked every time, as the memory does not cover them. What `Prepare` returns is
    // part of the hash.
    for (IWorldDrawable* drawable : std::vector(IWorldDrawable::All()))
        if (drawable->DrawnObject().IsOnLayers(camera.layers))
            sight.Add(drawable->Prepare(), drawable->DrawnObject().PoseStamp(), drawable->DrawOrder());
    // Must come before highlighters, lights and the camera are added: they would change the value
    // though they put nothing in an empty picture.
    if (sight.Value() == Fingerprint().Value() && camera.clear == ClearMode::Depth && !camera.backgroundTexture)
        return std::nullopt;

    // Fully transparent highlighters are left out here just as `Paint` skips them, so they cause
    // no redraw.
    for (const Highlighter* highlighter : Highlighter::All())
        if (const Color color = highlighter->CurrentColor(); color.a > 0)
            sight.Add(highlighter, color);
    for (const Light* light : Light::Strongest())
        sight.Add(light->Owner().Forward(), light->tint, light->intensity);
    camera.AddTo(sight);
    return sight.Value();
}

} // namespace soma
