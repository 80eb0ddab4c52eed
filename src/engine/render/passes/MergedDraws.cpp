/*
 * Turns draw items into draw steps and keeps merged copies of meshes from one call to the next.
 * `Plan` cuts the list into runs of equal keys, `PlanRun` spreads a run over groups by hash, and
 * `PlanGroup` chooses between one step for a merged copy and a step for each part. `mGroups`
 * remembers what a group was last made of: the call that first sees a group records it, and a
 * later call that finds the same parts builds the copy with `AddLevel`. The steps point into
 * `mGroups`.
 */
#include "engine/render/passes/MergedDraws.h"

#include <bit>

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/render/Fingerprint.h"
#include "engine/render/Mesh.h"

namespace soma {
namespace {

/// About this many parts share a merged copy, so that a part that changes its level of detail costs a small merge.
constexpr std::size_t PartsInGroup = 32;

/// Placements are worked out from world matrices, which round a little differently as the model turns.
constexpr float PlacementTolerance = 1e-5f;

// Hashes neither level, depth nor placement, so a part stays in its group while these change and
// `groups` does not. `groups` must not be 0.
std::size_t GroupOf(const DrawItem& item, std::size_t groups) {
    Fingerprint place;
    place.Add(item.renderer, item.subMesh);
    return place.Value() % groups;
}

} // namespace

/// The member's level of its sub-mesh, moved by its placement.
void MergedDraws::AddLevel(const Mesh& mesh, const Member& member, MeshData& merged) {
    const MeshData& data = mesh.Data();
    const MeshLevel& level = data.subMeshes[member.subMesh].levels[member.level];
    const Mat4& placement = member.placement;
    // The inverse transpose keeps normals perpendicular to their surface under uneven scale.
    const glm::mat3 turnNormal = glm::inverseTranspose(glm::mat3(placement));
    const std::vector<PackedDirection> levelNormals =
        member.level > 0 ? data.LevelNormals(level) : std::vector<PackedDirection>();
    const std::vector<PackedDirection>& normals = member.level > 0 ? levelNormals : data.normals;
    constexpr std::uint32_t Unused = UINT32_MAX;
    // Where each vertex of the mesh went in `merged`, which may already hold other parts. With 100
    // positions there, the indices 7, 3, 7 become 100, 101, 100.
    std::vector<std::uint32_t> places(data.positions.size(), Unused);
    for (const std::uint32_t index : std::span(data.indices).subspan(level.firstIndex, level.indexCount)) {
        if (places[index] == Unused) {
            places[index] = merged.positions.size();
            merged.positions.push_back(Vec3(placement * Vec4(data.positions[index], 1)));
            const Vec3 normal = turnNormal * normals[index].Direction();
            // A normal that the placement turns into zero has no direction left, so the mesh's own
            // is kept.
            merged.normals.emplace_back(normal == Vec3() ? normals[index].Direction() : normal);
        }
        merged.indices.push_back(places[index]);
    }
}

bool MergedDraws::Member::IsAt(const Member& other) const {
    if (mesh != other.mesh || subMesh != other.subMesh)
        return false;
    for (int column = 0; column < 4; ++column) {
        const Vec4 difference = glm::abs(placement[column] - other.placement[column]);
        // The tolerance grows with the column: an offset of length 999 gives a scale of 1000 and
        // so allows 0.01.
        const float scale = 1 + glm::length(Vec3(placement[column]));
        if (std::max({difference.x, difference.y, difference.z, difference.w}) > PlacementTolerance * scale)
            return false;
    }
    return true;
}

// Level 1 can stand for 1 and 2, but not for 0, which is finer, nor for 3, which is two steps
// coarser.
bool MergedDraws::Member::CanStandFor(const Member& wanted) const {
    return IsAt(wanted) && level <= wanted.level && level + 1 >= wanted.level;
}

std::vector<MergedDraws::Step> MergedDraws::Plan(std::span<const std::pair<std::uint64_t, const DrawItem*>> items) {
    for (auto& [key, group] : mGroups)
        group.isUsed = false;
    std::vector<Step> steps;
    std::vector<const DrawItem*> run;
    for (std::size_t first = 0; first < items.size();) {
        const std::uint64_t key = items[first].first;
        std::size_t end = first + 1;
        while (key != 0 && end < items.size() && items[end].first == key)
            ++end;
        run.clear();
        for (std::size_t i = first; i < end; ++i)
            run.push_back(items[i].second);
        PlanRun(key, run, steps);
        first = end;
    }
    // Groups that `PlanGroup` did not visit go, with their copies. The map's nodes do not move, so
    // the pointers in `steps` to the other copies stay good.
    std::erase_if(mGroups, [](const auto& entry) { return !entry.second.isUsed; });
    return steps;
}

void MergedDraws::PlanRun(std::uint64_t key, std::span<const DrawItem* const> run, std::vector<Step>& steps) {
    if (key == 0 || run.size() == 1) {
        for (const DrawItem* item : run)
            steps.push_back({.item = item, .triangles = item->TriangleCount()});
        return;
    }
    // The share of a part does not change when others come or go, unless the run grows or shrinks a lot.
    const std::size_t groups = std::bit_ceil((run.size() + PartsInGroup - 1) / PartsInGroup);
    std::vector<std::vector<const DrawItem*>> byGroup(groups);
    std::vector<std::pair<float, std::size_t>> nearest;
    // A group that gets no item keeps infinity and sorts last; `PlanGroup` passes over it.
    for (std::size_t group = 0; group < groups; ++group)
        nearest.emplace_back(std::numeric_limits<float>::infinity(), group);
    for (const DrawItem* item : run) {
        const std::size_t group = GroupOf(*item, groups);
        byGroup[group].push_back(item);
        nearest[group].first = std::min(nearest[group].first, item->depth);
    }
    // Near groups first, so that less of what they hide is shaded.
    std::ranges::sort(nearest);
    for (const auto& [depth, group] : nearest) {
        Fingerprint groupKey;
        // The number of groups is part of the key, so when it changes, no group is compared with
        // one that was split differently.
        groupKey.Add(key, groups, group);
        PlanGroup(groupKey.Value(), byGroup[group], steps);
    }
}

void MergedDraws::PlanGroup(std::uint64_t groupKey, std::vector<const DrawItem*>& items, std::vector<Step>& steps) {
    if (items.empty())
        return;
    // Members are compared place by place with those of the last call, so their order must not
    // depend on the order of the items.
    std::ranges::sort(items, {}, [](const DrawItem* item) { return std::pair(item->renderer, item->subMesh); });
    const Mat4& anchor = items.front()->meshToWorld;
    // Placements relative to the first part do not change when all parts move together. The
    // inverse is taken in double precision to lose less to rounding.
    const Mat4 fromWorld(glm::inverse(glm::dmat4(anchor)));
    std::vector<Member> members;
    std::uint32_t triangles = 0;
    for (const DrawItem* item : items) {
        members.push_back({item->mesh->Revision(), item->subMesh, item->level, fromWorld * item->meshToWorld});
        triangles += item->TriangleCount();
    }

    Group& group = mGroups[groupKey];
    group.isUsed = true;
    // A new group has no members yet, so it fails this test and is drawn part by part the first
    // time.
    if (!std::ranges::equal(group.members, members, &Member::CanStandFor)) {
        // As a model turns, its parts come nearer and go away again. Each keeps its level while that is still good,
        // so that a group settles after a few merges.
        if (std::ranges::equal(group.members, members, &Member::IsAt))
            for (std::size_t i = 0; i < members.size(); ++i)
                if (group.members[i].CanStandFor(members[i]))
                    members[i].level = group.members[i].level;
        // This also drops the old copy. `isUsed` has to be set again, as the whole group is
        // replaced.
        group = {std::move(members), {}, true};
        for (const DrawItem* item : items)
            steps.push_back({.item = item, .triangles = item->TriangleCount()});
        return;
    }
    if (!group.merged) {
        MeshData merged;
        // Item i belongs to member i, as both are sorted alike. The level is the member's, which
        // may be finer than the item's.
        for (std::size_t i = 0; i < items.size(); ++i)
            AddLevel(*items[i]->mesh, group.members[i], merged);
        merged.subMeshes.push_back({{{0, static_cast<std::uint32_t>(merged.indices.size())}}});
        // Not coarse, because `AddLevel` has already put the normals of each level into `merged`.
        group.merged = MeshBuffers(merged, merged.subMeshes[0].levels[0], false);
    }
    // The anchor is the present one, so an old copy follows the model without a new merge.
    steps.push_back({items.front(), &group.merged, anchor, items.size(), triangles});
}

} // namespace soma
