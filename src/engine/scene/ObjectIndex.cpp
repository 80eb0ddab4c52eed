/*
 * Keeps objects in buckets by key. An entry knows its bucket and slot, and the bucket's member
 * points back at the entry, so removal needs no search through the members. `Put` and `Remove`
 * must keep both sides in step.
 */
#include "engine/scene/ObjectIndex.h"

#include <utility>

namespace soma {

void ObjectIndex::Put(Entry& entry, SceneObject& object, std::string_view key) {
    if (entry.bucket && entry.bucket->key == key)
        return;
    Remove(entry);
    auto found = mBuckets.find(key);
    if (found == mBuckets.end()) {
        found = mBuckets.emplace(std::string(key), Bucket{}).first;
        // The map's nodes stay where they are, and so does the text of their keys.
        found->second.key = found->first;
    }
    entry.bucket = &found->second;
    entry.slot = entry.bucket->members.size();
    entry.bucket->members.push_back({&object, &entry});
}

void ObjectIndex::Remove(Entry& entry) {
    Bucket* bucket = std::exchange(entry.bucket, nullptr);
    if (!bucket)
        return;
    auto& members = bucket->members;
    // The last member fills the gap and its entry learns the new slot. If the last one is itself
    // being removed, this changes nothing before the pop.
    members[entry.slot] = members.back();
    members[entry.slot].entry->slot = entry.slot;
    members.pop_back();
    // Empty buckets go, so keys no longer in use do not pile up.
    if (members.empty())
        mBuckets.erase(mBuckets.find(bucket->key));
}

std::span<const ObjectIndex::Member> ObjectIndex::At(std::string_view key) const {
    const auto found = mBuckets.find(key);
    return found == mBuckets.end() ? std::span<const Member>{} : found->second.members;
}

} // namespace soma
