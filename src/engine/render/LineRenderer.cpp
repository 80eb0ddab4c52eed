/*
 * Turns a row of points into a flat ribbon that faces the eye. MeshFor fingerprints the line and
 * the view, and on a change sends the points through WorldPoints, Stations and BuildRibbon into
 * one cached mesh. Stations finds the direction to the eye, the radius and the colour at each
 * point, and Ribbon lays the vertices in world space. Building takes at least two points, as
 * lengths and directions run between neighbours.
 */
#include "engine/render/LineRenderer.h"

#include <numbers>

#include "engine/core/Fields.h"
#include "engine/render/Fingerprint.h"

namespace soma {
namespace {

/// Where the line passes through one of its points.
struct Station {
    Vec3 position;
    Vec3 toEye;
    float radius;
    float along; ///< From 0 at the start to 1 at the end.
    Color color;

    Vec3 Side(Vec3 direction) const { return Normalized(glm::cross(toEye, direction)); }
};

class Ribbon {
public:
    /// Lays a rung across the line, and joins it to the one before unless the ribbon was broken.
    void AddRung(const Station& station, Vec3 side) {
        const std::uint32_t first = AddVertex(station, side, 0);
        AddVertex(station, -side, 1);
        // The two vertices before `first` belong to the previous rung only while the ribbon is
        // joined; after a cap they lie on its rim. Without caps, the second rung has first = 2 and
        // adds the triangles 0, 1, 3 and 0, 3, 2.
        if (std::exchange(mJoined, true))
            mMesh.indices.insert(mMesh.indices.end(), {first - 2, first - 1, first + 1, first - 2, first + 1, first});
    }

    /// A half disc that bulges towards `direction`. It breaks the ribbon.
    void AddCap(const Station& station, Vec3 direction) {
        constexpr int Steps = 8;
        const Vec3 side = station.Side(direction);
        // The part of `direction` that lies across the view, at unit length, so that the cap stays
        // a half circle where the line slants towards the eye.
        const Vec3 ahead = glm::cross(side, station.toEye);
        const std::uint32_t center = AddVertex(station, {}, 0.5f);
        for (int step = 0; step <= Steps; ++step) {
            const float angle = std::numbers::pi_v<float> * float(step) / Steps;
            const std::uint32_t rim = AddVertex(station, side * std::cos(angle) + ahead * std::sin(angle), 0.5f);
            if (step > 0)
                mMesh.indices.insert(mMesh.indices.end(), {center, rim, rim - 1});
        }
        mJoined = false;
    }

    void AddBend(const Station& station, Vec3 before, Vec3 after) {
        constexpr float GentleBend = 0.8f;
        const Vec3 from = station.Side(before), to = station.Side(after);
        // One rung serves both stretches of a gentle bend. Dividing by 1 + cosine lengthens it
        // just enough to keep the width on either side: at a cosine of 0.8 it reaches about 1.05
        // radii. At sharp bends it would grow into a spike.
        if (const float cosine = glm::dot(from, to); cosine > GentleBend)
            return AddRung(station, (from + to) / (1 + cosine));
        // A sharp bend ends one stretch, rounds the corner and starts another. The cap has to come
        // between the rungs, as it keeps them from being joined.
        AddRung(station, from);
        AddCap(station, before);
        AddRung(station, to);
    }

    MeshData Take() { return std::move(mMesh); }

private:
    std::uint32_t AddVertex(const Station& station, Vec3 offset, float across) {
        const Color color = station.color;
        mMesh.positions.push_back(station.position + offset * station.radius);
        mMesh.normals.emplace_back(station.toEye);
        mMesh.uvs.emplace_back(station.along, across);
        // The clamp keeps a bright colour from wrapping around in a byte, and adding 0.5 rounds
        // instead of cutting off.
        mMesh.colors.emplace_back(glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.f, 1.f) * 255.f + 0.5f);
        return mMesh.positions.size() - 1;
    }

    MeshData mMesh;
    bool mJoined = false;
};

std::vector<Station> Stations(const LineRenderer& line, const std::vector<Vec3>& points, const View& view) {
    std::vector<float> distances{0};
    for (std::size_t i = 1; i < points.size(); ++i)
        distances.push_back(distances.back() + glm::distance(points[i - 1], points[i]));

    std::vector<Station> stations;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Points that lie 0, 1 and 4 units along the line get 0, 0.25 and 1. WorldPoints drops
        // repeats, so the total of two or more points is above zero.
        const float along = distances[i] / distances.back();
        const Vec3 toEye = view.IsOrthographic() ? -view.forward : Normalized(view.position - points[i]);
        const float width = Lerp(line.startWidth, line.endWidth, along);
        stations.push_back({points[i], toEye, width / 2, along, line.colors.At(along) * line.tint});
    }
    return stations;
}

MeshData BuildRibbon(const std::vector<Station>& stations, bool roundCaps) {
    const auto towards = [&](std::size_t i) { return stations[i].position - stations[i - 1].position; };
    const std::size_t last = stations.size() - 1;
    Ribbon ribbon;
    if (roundCaps)
        ribbon.AddCap(stations[0], -towards(1));
    ribbon.AddRung(stations[0], stations[0].Side(towards(1)));
    for (std::size_t i = 1; i < last; ++i)
        ribbon.AddBend(stations[i], towards(i), towards(i + 1));
    ribbon.AddRung(stations[last], stations[last].Side(towards(last)));
    if (roundCaps)
        ribbon.AddCap(stations[last], towards(last));
    return ribbon.Take();
}

} // namespace

void Gradient::Key::Describe(Fields& fields) {
    fields.Add("time", time);
    fields.Add("color", color);
}

Color Gradient::At(float time) const {
    if (keys.empty())
        return colors::White;
    // Finds the first key later than `time`, so the key before it is never later and the division
    // below cannot be by zero, even where keys share a time. With keys at 0 and 1, a time of 0.25
    // takes a quarter of the second colour. Beyond either end, the end's colour holds.
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (after == keys.begin())
        return after->color;
    const Key& before = *std::prev(after);
    if (after == keys.end())
        return before.color;
    return Lerp(before.color, after->color, (time - before.time) / (after->time - before.time));
}

void Gradient::Describe(Fields& fields) {
    fields.Add("keys", keys);
}

LineRenderer::LineRenderer() {
    SetMaterial(std::make_shared<Material>(Shader::Sprite));
}

std::vector<Vec3> LineRenderer::WorldPoints() const {
    std::vector<Vec3> placed;
    for (const Vec3& stored : points) {
        const Vec3 point = useWorldSpace ? stored : Owner().ToWorld(stored);
        // Compared after placing, since stored points that differ can still meet in the world.
        if (placed.empty() || glm::distance(point, placed.back()) > 0)
            placed.push_back(point);
    }
    return placed;
}

Bounds LineRenderer::WorldBounds() const {
    const std::vector<Vec3> placed = WorldPoints();
    if (placed.size() < 2 || Owner().IsCollapsed())
        return {};
    const Vec3 radius(std::max({startWidth, endWidth, 0.f}) / 2);
    Bounds bounds;
    for (const Vec3& point : placed)
        bounds.Include(Bounds{point - radius, point + radius});
    return bounds;
}

void LineRenderer::Describe(Fields& fields) {
    fields.Add("points", points);
    fields.Add("useWorldSpace", useWorldSpace);
    fields.Add("startWidth", startWidth);
    fields.Add("endWidth", endWidth);
    fields.Add("colors", colors);
    fields.Add("color", tint);
    fields.Add("roundCaps", roundCaps);
    Renderer::Describe(fields);
}

void LineRenderer::AddTo(Fingerprint& fingerprint) const {
    Renderer::AddTo(fingerprint);
    fingerprint.Add(useWorldSpace, startWidth, endWidth, tint, roundCaps);
    for (const Vec3& point : points)
        fingerprint.Add(point);
    for (const Gradient::Key& key : colors.keys)
        fingerprint.Add(key);
}

const Mesh& LineRenderer::MeshFor(const View& view) const {
    Fingerprint shape;
    AddTo(shape);
    AddPlacementTo(shape);
    shape.Add(view.position, view.forward, view.IsOrthographic());
    // Only the latest ribbon is kept, so a call for another view overwrites the mesh that an
    // earlier call returned, and two views that take turns rebuild it each time.
    if (std::exchange(mRibbonFingerprint, shape.Value()) != shape.Value())
        mRibbon.SetData(BuildRibbon(Stations(*this, WorldPoints(), view), roundCaps));
    return mRibbon;
}

} // namespace soma
