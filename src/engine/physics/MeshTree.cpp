#include "engine/physics/MeshTree.h"

#include <unordered_map>

#include <embree3/rtcore.h>

namespace soma {
namespace {

/// By the revision of their mesh.
std::unordered_map<std::uint64_t, std::weak_ptr<const MeshTree>> trees;

RTCDevice Device() {
    // One part's tree takes a millisecond or so, which is less than waking a pool of threads for it.
    static const RTCDevice device = rtcNewDevice("threads=1");
    return device;
}

/// The library does not define what a ray of larger numbers, or of none, does.
bool IsTraceable(const Ray& ray) {
    constexpr float Largest = 1e18f;
    return glm::length(ray.origin) < Largest && glm::length(ray.direction) < Largest;
}

/// A vertex as seen down a ray: where it lies across the ray, and how far along.
struct Seen {
    Vec2 across;
    float along;
};

std::vector<Seen> LookDown(const Ray& ray, std::span<const Vec3> positions) {
    const Vec3 d = ray.direction;
    const Vec3 side = std::abs(d.x) > std::abs(d.z) ? Vec3(-d.y, d.x, 0) : Vec3(0, -d.z, d.y);
    const Vec3 up = glm::cross(d, side);
    const float squared = glm::dot(d, d);
    std::vector<Seen> seen;
    seen.reserve(positions.size());
    for (const Vec3& position : positions) {
        const Vec3 offset = position - ray.origin;
        seen.push_back({{glm::dot(offset, side), glm::dot(offset, up)}, glm::dot(offset, d) / squared});
    }
    return seen;
}

/// Twice the area that two points span with the ray. Swapping them changes only the sign, exactly, so a ray through an
/// edge that two triangles share crosses one of them or both.
float Span(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// The distance along the ray, if it crosses the triangle from either side.
std::optional<float> Cross(const Seen& a, const Seen& b, const Seen& c) {
    const float toA = Span(b.across, c.across), toB = Span(c.across, a.across), toC = Span(a.across, b.across);
    const bool inside = (toA >= 0 && toB >= 0 && toC >= 0) || (toA <= 0 && toB <= 0 && toC <= 0);
    const float whole = toA + toB + toC;
    if (!inside || whole == 0)
        return std::nullopt;
    return (toA * a.along + toB * b.along + toC * c.along) / whole;
}

template <class T>
void Fill(RTCGeometry geometry, RTCBufferType type, RTCFormat format, std::span<const T> values) {
    constexpr std::size_t Stride = 12;
    void* buffer = rtcSetNewGeometryBuffer(geometry, type, 0, format, Stride, values.size_bytes() / Stride);
    if (buffer)
        std::memcpy(buffer, values.data(), values.size_bytes());
}

} // namespace

std::shared_ptr<const MeshTree> MeshTree::Of(const Mesh& mesh) {
    auto tree = trees[mesh.Revision()].lock();
    if (!tree)
        trees[mesh.Revision()] = tree = std::make_shared<MeshTree>(mesh);
    return tree;
}

std::shared_ptr<const MeshTree> MeshTree::Existing(const Mesh& mesh) {
    const auto found = trees.find(mesh.Revision());
    return found == trees.end() ? nullptr : found->second.lock();
}

std::optional<Collider::LocalHit> MeshTree::Scan(const Mesh& mesh, const Ray& ray, float maxDistance) {
    if (!IsTraceable(ray) || ray.direction == Vec3())
        return std::nullopt;
    const std::vector<Vec3>& positions = mesh.Data().positions;
    const std::vector<Seen> seen = LookDown(ray, positions);
    std::optional<Collider::LocalHit> nearest;
    for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
        const std::span<const std::uint32_t> corners = mesh.Triangles(subMesh);
        for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
            const auto [a, b, c] = std::array{corners[i], corners[i + 1], corners[i + 2]};
            if (const auto distance = Cross(seen[a], seen[b], seen[c]);
                distance && *distance >= 0 && *distance <= maxDistance) {
                maxDistance = *distance;
                nearest =
                    Collider::LocalHit{*distance, glm::cross(positions[b] - positions[a], positions[c] - positions[a])};
            }
        }
    }
    return nearest;
}

MeshTree::MeshTree(const Mesh& mesh) : mRevision(mesh.Revision()), mScene(rtcNewScene(Device())) {
    std::vector<std::uint32_t> indices;
    for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh)
        std::ranges::copy(mesh.Triangles(subMesh), std::back_inserter(indices));

    // Robust: a ray through a shared edge must not slip between its two triangles.
    rtcSetSceneFlags(mScene, RTC_SCENE_FLAG_COMPACT | RTC_SCENE_FLAG_ROBUST);
    rtcSetSceneBuildQuality(mScene, RTC_BUILD_QUALITY_LOW);
    if (!indices.empty()) {
        const RTCGeometry geometry = rtcNewGeometry(Device(), RTC_GEOMETRY_TYPE_TRIANGLE);
        Fill<Vec3>(geometry, RTC_BUFFER_TYPE_VERTEX, RTC_FORMAT_FLOAT3, mesh.Data().positions);
        Fill<std::uint32_t>(geometry, RTC_BUFFER_TYPE_INDEX, RTC_FORMAT_UINT3, indices);
        rtcSetGeometryBuildQuality(geometry, RTC_BUILD_QUALITY_LOW);
        rtcCommitGeometry(geometry);
        rtcAttachGeometry(mScene, geometry);
        rtcReleaseGeometry(geometry);
    }
    rtcCommitScene(mScene);
}

MeshTree::~MeshTree() {
    trees.erase(mRevision);
    rtcReleaseScene(mScene);
}

std::optional<Collider::LocalHit> MeshTree::Intersect(const Ray& ray, float maxDistance) const {
    if (!IsTraceable(ray))
        return std::nullopt;

    RTCRayHit query{.ray = {.org_x = ray.origin.x,
                            .org_y = ray.origin.y,
                            .org_z = ray.origin.z,
                            .dir_x = ray.direction.x,
                            .dir_y = ray.direction.y,
                            .dir_z = ray.direction.z,
                            .tfar = maxDistance,
                            .mask = ~0u},
                    .hit = {.geomID = RTC_INVALID_GEOMETRY_ID}};
    RTCIntersectContext context;
    rtcInitIntersectContext(&context);
    rtcIntersect1(mScene, &context, &query);
    if (query.hit.geomID == RTC_INVALID_GEOMETRY_ID)
        return std::nullopt;
    return Collider::LocalHit{query.ray.tfar, {query.hit.Ng_x, query.hit.Ng_y, query.hit.Ng_z}};
}

} // namespace soma
