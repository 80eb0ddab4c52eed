#pragma once

#include <unordered_map>

#include "engine/render/passes/DrawList.h"
#include "engine/render/passes/MeshBuffers.h"

namespace soma {

/// Draws the opaque pass of a draft in few calls. A software driver spends microseconds on each draw, which for a model
/// of two thousand parts costs more than all the triangles of a draft. Parts that are drawn alike are merged into one
/// copy, placed relative to one of them, which stays good while the model turns as a whole. A group whose parts moved
/// among themselves, changed their level of detail, came or went is drawn part by part until it has held still for a
/// picture, and is then merged anew.
class MergedDraws {
public:
    /// One draw: an item by itself, or several merged.
    struct Step {
        /// Itself, or the first of those merged, which are all drawn as it is.
        const DrawItem* item;
        /// Null for an item by itself.
        const MeshBuffers* merged = nullptr;
        /// Of `merged`.
        Mat4 meshToWorld;
        std::size_t items = 1;
        std::uint32_t triangles = 0;
    };

    /// The steps that draw `items`, given in the order of `DrawList::Sort`. `keyOf` tells which items can be drawn as
    /// one: those with the same key, which is 0 for an item that cannot be merged. The steps are good until the next
    /// call, and the copies that it does not use are let go.
    template <class KeyOf>
    std::vector<Step> Plan(std::span<const DrawItem> items, KeyOf keyOf) {
        std::vector<std::pair<std::uint64_t, const DrawItem*>> keyed;
        keyed.reserve(items.size());
        for (const DrawItem& item : items)
            keyed.emplace_back(keyOf(item), &item);
        return Plan(keyed);
    }

private:
    /// Where a part stands in a group, in the space of the group's first part.
    struct Member {
        std::uint64_t mesh; ///< `Mesh::Revision`
        int subMesh;
        int level;
        Mat4 placement;

        bool IsAt(const Member& other) const;
        /// Whether a copy made of this is good for `wanted`: it stands where `wanted` does, at the same level of
        /// detail or one finer.
        bool CanStandFor(const Member& wanted) const;
    };

    struct Group {
        std::vector<Member> members;
        /// Empty until the group has held still.
        MeshBuffers merged;
        bool isUsed = false;
    };

    std::vector<Step> Plan(std::span<const std::pair<std::uint64_t, const DrawItem*>> items);
    /// Draws the run of items that share one key, by groups.
    void PlanRun(std::uint64_t key, std::span<const DrawItem* const> run, std::vector<Step>& steps);
    void PlanGroup(std::uint64_t groupKey, std::vector<const DrawItem*>& items, std::vector<Step>& steps);
    static void AddLevel(const Mesh& mesh, const Member& member, MeshData& merged);

    std::unordered_map<std::uint64_t, Group> mGroups;
};

} // namespace soma
