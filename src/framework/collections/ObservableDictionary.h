/*
 * Keeps key and value pairs in a shared vector and raises an action after a change made through
 * its methods. Add goes through Set, which decides between appending and replacing; lookups scan
 * the vector from the front. Whoever holds the list from Value can edit it without raising
 * anything.
 */
#pragma once

#include <algorithm>
#include <span>
#include <stdexcept>
#include <utility>

#include "engine/core/Action.h"
#include "framework/core/Values.h"

namespace soma {

/// A map in insertion order that tells of each change once it is made. Mind the pairing, which listeners rely on: a
/// new key raises `OnUpdate`, a changed value raises `OnAdd`, and `Clear` raises nothing.
template <class K, class V>
class ObservableDictionary {
public:
    using Pair = std::pair<K, V>;

    // Gets the old list and the new one, and is raised only when SetValue swaps the whole list.
    Action<SharedList<Pair>, SharedList<Pair>> OnValueChanged;
    Action<const K&, const V&> OnAdd;
    Action<const K&> OnRemove;
    Action<const K&, const V&> OnUpdate;

    const SharedList<Pair>& Value() const { return mValue; }
    void SetValue(SharedList<Pair> pairs) {
        // Lists are compared by identity, so a different list with equal pairs still raises the
        // action.
        if (pairs != mValue)
            OnValueChanged(std::exchange(mValue, pairs), pairs);
    }

    /// Throws when the key is there already.
    void Add(K key, V value) {
        if (ContainsKey(key))
            throw std::invalid_argument("An item with the same key has already been added.");
        Set(std::move(key), std::move(value));
    }
    /// A replaced value keeps its place.
    void Set(K key, V value) {
        RequireKey(key);
        // On an empty map, setting "a" to 1 appends and raises OnUpdate, setting it to 2 raises
        // OnAdd, and setting 2 again raises nothing.
        if (const auto found = Find(key); found == end()) {
            // Copies instead of moving, because the listeners are given key and value afterwards.
            Pairs().emplace_back(key, value);
            OnUpdate(key, value);
        } else if (!Equals(found->second, value)) {
            found->second = value;
            OnAdd(key, value);
        }
    }
    // Takes the key by value: a reference into the stored pair would no longer be valid when
    // OnRemove gets it.
    bool Remove(K key) {
        RequireKey(key);
        const auto found = Find(key);
        if (found == end())
            return false;
        Pairs().erase(found);
        OnRemove(key);
        return true;
    }
    void Clear() { Pairs().clear(); }

    /// `Nothing<V>()` for an absent key.
    V Get(const K& key) const {
        const V* value = TryGetValue(key);
        return value ? *value : Nothing<V>();
    }
    // The pointer leads into the vector, so use it before the next change to the map.
    const V* TryGetValue(const K& key) const {
        const auto found = Find(key);
        return found == end() ? nullptr : &found->second;
    }
    bool ContainsKey(const K& key) const { return TryGetValue(key) != nullptr; }
    bool Contains(const K& key, const V& value) const { return ContainsKey(key) && Equals(Get(key), value); }

    int Count() const { return static_cast<int>(Pairs().size()); }
    bool IsReadOnly() const { return false; }
    std::vector<K> Keys() const { return Column(&Pair::first); }
    std::vector<V> Values() const { return Column(&Pair::second); }
    void CopyTo(std::span<Pair> array, int arrayIndex) const { CopyInto(Pairs(), array, arrayIndex); }
    auto begin() const { return Pairs().cbegin(); }
    auto end() const { return Pairs().cend(); }

private:
    // Const, yet it gives a mutable vector, since the constness covers the shared pointer and not
    // the list. It throws after SetValue was given null.
    std::vector<Pair>& Pairs() const {
        if (!mValue)
            throw std::logic_error("the dictionary is null");
        return *mValue;
    }
    auto Find(const K& key) const { return std::ranges::find(Pairs(), key, &Pair::first); }

    template <class T>
    std::vector<T> Column(T Pair::* member) const {
        std::vector<T> column;
        for (const Pair& pair : Pairs())
            column.push_back(pair.*member);
        return column;
    }
    static void RequireKey([[maybe_unused]] const K& key) {
        // Only reference-like keys can be null; for other key types the check compiles to nothing.
        if constexpr (Reference<K>)
            if (!key)
                throw std::invalid_argument("key is null");
    }

    SharedList<Pair> mValue = std::make_shared<std::vector<Pair>>();
};

} // namespace soma
