#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "framework/core/Values.h"

namespace soma {

/// An array list whose storage is open. Where there is no item to give, it gives `Nothing<T>()`.
template <class T>
class SimpleList {
public:
    /// Its size is the capacity. The slots from `Count` on are unused, and may hold old items after `Clear`.
    std::vector<T> data;
    int Count = 0;

    /// Checked against the capacity only.
    T& operator[](int index) { return data.at(index); }
    const T& operator[](int index) const { return data.at(index); }
    auto begin(this auto& self) { return self.data.begin(); }
    auto end(this auto& self) { return self.data.begin() + self.Count; }

    void Add(T item) { Insert(Count, std::move(item)); }
    void AddStart(T item) { Insert(0, std::move(item)); }
    void Insert(int index, T item) {
        Require(index >= 0 && index <= Count);
        if (Count == std::ssize(data))
            data.resize(std::max(2 * data.size(), FirstCapacity), Nothing<T>());
        std::move_backward(begin() + index, end(), end() + 1);
        data[index] = std::move(item);
        ++Count;
    }

    T RemoveAt(int index) {
        if (Count == 0)
            return Nothing<T>();
        Require(index >= 0 && index < Count);
        T item = std::move(data[index]);
        std::move(begin() + index + 1, end(), begin() + index);
        data[--Count] = Nothing<T>();
        return item;
    }
    T RemoveStart() { return RemoveAt(0); }
    T RemoveEnd() { return RemoveAt(Count - 1); }
    /// Removes the first equal item.
    T Remove(const T& item) {
        const int index = IndexIn(*this, item);
        return index < 0 ? Nothing<T>() : RemoveAt(index);
    }
    void Clear() { Count = 0; }

    bool Contains(const T& item) const { return IndexIn(*this, item) >= 0; }
    T First() const { return Count == 0 ? Nothing<T>() : data[0]; }
    T Last() const { return Count == 0 ? Nothing<T>() : data[Count - 1]; }
    /// The storage itself, unused slots included.
    std::vector<T>& ToArray() { return data; }
    std::vector<T> ToList() const { return {begin(), end()}; }

private:
    static constexpr std::size_t FirstCapacity = 64;

    static void Require(bool indexIsValid) {
        if (!indexIsValid)
            throw std::out_of_range("the index lies outside the list");
    }
};

} // namespace soma
