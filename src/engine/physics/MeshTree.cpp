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
    // The library does not define what a ray of larger numbers, or of none, does.
    constexpr float Largest = 1e18f;
    if (!(glm::length(ray.origin) < Largest && glm::length(ray.direction) < Largest))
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
