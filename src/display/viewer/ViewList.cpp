/*
 * Keeps the order in a vector and membership in a hash map keyed by address; both must change
 * together.
 */
#include "display/viewer/ViewList.h"

#include "display/viewer/IShowObjectView.h"

namespace soma {

ViewList::ViewList(std::initializer_list<IShowObjectView*> views) {
    for (IShowObjectView* view : views)
        if (view)
            Add(*view);
}

bool ViewList::Contains(const IShowObjectView& view) const {
    const auto found = mPlaces.find(&view);
    return found != mPlaces.end() && found->second.Get() == &view;
}

void ViewList::Add(IShowObjectView& view) {
    if (Contains(view))
        return;
    // A destroyed view may have left an entry under this address, so it is overwritten; a plain
    // insert would keep the dead handle.
    mPlaces.insert_or_assign(&view, Entry(&view));
    mViews.emplace_back(&view);
}

void ViewList::Remove(const IShowObjectView& view) {
    if (!Contains(view))
        return;
    mPlaces.erase(&view);
    std::erase_if(mViews, [&](const Entry& entry) { return entry.Get() == &view; });
}

void ViewList::clear() {
    mViews.clear();
    mPlaces.clear();
}

} // namespace soma
