#pragma once

#include <span>
#include <stdexcept>

#include "engine/core/Log.h"
#include "framework/core/Values.h"

namespace soma {

/// A list that tells of each change once it is made. Changes through `Value()` or the index operator are silent.
template <class T>
class ObservableList {
public:
    /// The old list, which may be null, and the new one.
    Action<SharedList<T>, SharedList<T>> OnValueChanged;
    Action<const T&> OnAdd;
    Action<int, const T&> OnInsert;
    Action<const T&> OnRemove;
    Action<int> OnRemoveAt;
    /// The old item and the new one.
    Action<const T&, const T&> OnUpdate;

    const SharedList<T>& Value() const { return mValue; }
    void SetValue(SharedList<T> list) {
        if (list == mValue)
            return;
        mOld = std::exchange(mValue, std::move(list));
        UpdateList();
    }
    void UpdateList() const {
        if (mOld != mValue)
            OnValueChanged(mOld, mValue);
    }

    void Add(T item) {
        Items().push_back(item);
        OnAdd(item);
    }
    void Insert(int index, T item) {
        Items().insert(Place(index, Count()), item);
        OnInsert(index, item);
    }
    /// Removes the first equal item.
    bool Remove(T item) {
        const int index = IndexOf(item);
        if (index < 0)
            return false;
        Items().erase(begin() + index);
        OnRemove(item);
        return true;
    }
    void RemoveAt(int index) {
        Log::Info("列表数量：{},删除：{}", Count(), index);
        Items().erase(Place(index, Count() - 1));
        OnRemoveAt(index);
    }
    /// Replaces the first item that equals `old`.
    void Update(const T& old, T item) {
        if (const int index = IndexOf(old); index >= 0)
            UpdateAt(index, std::move(item));
    }
    void UpdateAt(int index, T item) {
        const T previous = std::exchange((*this)[index], item);
        OnUpdate(previous, item);
    }
    /// Raises `OnRemove` for each item from the front, then `OnValueChanged`.
    void Clear() {
        if (!mValue)
            return;
        if (!OnRemove)
            Items().clear();
        while (Count() > 0)
            Remove(Items().front());
        UpdateList();
    }

    int Count() const { return static_cast<int>(Items().size()); }
    bool IsReadOnly() const { return false; }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    int IndexOf(const T& item) const { return IndexIn(Items(), item); }
    void CopyTo(std::span<T> array, int arrayIndex) const { CopyInto(Items(), array, arrayIndex); }
    T& operator[](int index) const { return Items().at(index); }
    auto begin() const { return Items().begin(); }
    auto end() const { return Items().end(); }

private:
    std::vector<T>& Items() const {
        if (!mValue)
            throw std::logic_error("the list is null");
        return *mValue;
    }
    auto Place(int index, int last) const {
        if (index < 0 || index > last)
            throw std::out_of_range("the index lies outside the list");
        return begin() + index;
    }

    SharedList<T> mOld;
    SharedList<T> mValue = std::make_shared<std::vector<T>>();
};

} // namespace soma
