#pragma once

#include <vector>

#include "framework/core/Values.h"

namespace soma {

/// A stack that holds one item more than its bound; a further push replaces the top. Where there is no item to give,
/// it gives `Nothing<T>()`.
template <class T>
class SimpleStack {
public:
    void SetMaxCount(int count) { mMaxCount = count; }
    int Count() const { return static_cast<int>(mItems.size()); }
    /// Counted from the bottom.
    T& operator[](int index) { return mItems.at(index); }
    const T& operator[](int index) const { return mItems.at(index); }

    void Push(T item) {
        if (Count() > mMaxCount)
            Pop();
        mItems.push_back(std::move(item));
    }
    T Pop() { return Take(Count() - 1); }
    T Peek() const { return mItems.empty() ? Nothing<T>() : mItems.back(); }
    /// Removes the lowest equal item.
    T Remove(const T& item) { return Take(IndexIn(mItems, item)); }
    bool Contains(const T& item) const { return IndexIn(mItems, item) >= 0; }
    void Clear() { mItems.clear(); }
    /// From bottom to top.
    std::vector<T> ToArray() const { return mItems; }

private:
    T Take(int index) {
        if (index < 0)
            return Nothing<T>();
        T item = std::move(mItems[index]);
        mItems.erase(mItems.begin() + index);
        return item;
    }

    int mMaxCount = 15;
    std::vector<T> mItems;
};

} // namespace soma
