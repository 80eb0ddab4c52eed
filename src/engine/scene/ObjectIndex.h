#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace soma {

class SceneObject;

/// Scene objects by a text of theirs, such as the name, so that finding by it costs what is found and not the size of
/// the world. It holds objects active or not, in no particular order; the finder sorts out which count.
class ObjectIndex {
    struct Bucket;

public:
    /// An object's place in one index. The object owns it and takes it out when it goes.
    struct Entry {
        Bucket* bucket = nullptr;
        std::size_t slot = 0;
    };
    struct Member {
        SceneObject* object;
        Entry* entry;
    };

    ObjectIndex() = default;
    ObjectIndex(const ObjectIndex&) = delete;
    ObjectIndex& operator=(const ObjectIndex&) = delete;

    /// Files the object under `key`, from wherever it was filed before.
    void Put(Entry& entry, SceneObject& object, std::string_view key);
    void Remove(Entry& entry);
    /// Those filed under `key`.
    std::span<const Member> At(std::string_view key) const;

private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    struct Bucket {
        std::string_view key;
        std::vector<Member> members;
    };

    std::unordered_map<std::string, Bucket, KeyHash, std::equal_to<>> mBuckets;
};

} // namespace soma
