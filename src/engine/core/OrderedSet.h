#pragma once

#include <unordered_map>
#include <vector>

namespace soma {

/// Pointers in the order they were added, with cheap removal: for the renderers, colliders or canvases that are
/// enabled just now.
template <class T>
class OrderedSet {
public:
    void Add(T* item) {
        if (mItems.size() > 2 * mPlaces.size())
            Compact();
        if (mPlaces.emplace(item, mItems.size()).second)
            mItems.push_back(item);
    }

    void Remove(T* item) {
        if (const auto place = mPlaces.extract(item))
            mItems[place.mapped()] = nullptr;
    }

    bool Contains(T* item) const { return mPlaces.contains(item); }
    int Count() const { return static_cast<int>(mPlaces.size()); }

    /// Copy the list if walking it can add or remove items.
    const std::vector<T*>& Items() {
        if (mItems.size() != mPlaces.size())
            Compact();
        return mItems;
    }

private:
    void Compact() {
        std::erase(mItems, nullptr);
        for (std::size_t i = 0; i < mItems.size(); ++i)
            mPlaces[mItems[i]] = i;
    }

    std::vector<T*> mItems;
    std::unordered_map<T*, std::size_t> mPlaces;
};

} // namespace soma
