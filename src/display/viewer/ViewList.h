#pragma once

#include "engine/core/Handle.h"

#include <initializer_list>
#include <unordered_map>
#include <vector>

namespace soma {

class IShowObjectView;

/// Views in the order they were added, each at most once. Finding one walks nothing, so the lists of a model of tens
/// of thousands of parts fill in linear time. A view that has been destroyed stays as a null entry and is no longer
/// found, also when another view takes its place in memory.
class ViewList {
public:
    using Entry = Handle<IShowObjectView>;

    ViewList() = default;
    ViewList(std::initializer_list<IShowObjectView*> views);

    bool Contains(const IShowObjectView& view) const;
    /// Keeps its first place if it is listed already.
    void Add(IShowObjectView& view);
    void Remove(const IShowObjectView& view);
    /// `remove` is given each entry, also a null one.
    template <class Predicate>
    void RemoveIf(Predicate remove) {
        std::erase_if(mViews, [&](const Entry& view) {
            if (!remove(view))
                return false;
            if (const IShowObjectView* living = view.Get())
                mPlaces.erase(living);
            return true;
        });
    }
    void clear();

    bool empty() const { return mViews.empty(); }
    std::size_t size() const { return mViews.size(); }
    const Entry& front() const { return mViews.front(); }
    auto begin() const { return mViews.begin(); }
    auto end() const { return mViews.end(); }

private:
    std::vector<Entry> mViews;
    /// The handle tells a living view from one that died where it now stands.
    std::unordered_map<const IShowObjectView*, Entry> mPlaces;
};

} // namespace soma
