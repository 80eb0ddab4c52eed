/*
 * Keeps lists of handlers that copies share until one of them changes. Adding and removing go
 * through Edit, which first makes the list this object's own, so copies and raises under way keep
 * the list they had. Handlers whose owner has ended can stay in the list until a sweep or a
 * removal takes them out.
 */
#include "engine/core/Action.h"

#include <algorithm>

namespace soma::detail {
namespace {

using HandlerPtr = std::shared_ptr<const Handler>;

bool IsDead(const HandlerPtr& handler) {
    return handler->owner.HasEnded();
}

bool Same(const HandlerPtr& a, const HandlerPtr& b) {
    // Handlers without an owner have equal empty keys, so there only the very same handler
    // matches.
    return a == b || (a->owner != Life{} && a->owner == b->owner && a->key == b->key);
}

} // namespace

HandlerList::operator bool() const {
    return mHandlers && !std::ranges::all_of(*mHandlers, IsDead);
}

bool HandlerList::operator==(const HandlerList& other) const {
    if (!*this || !other)
        return !*this && !other;
    return std::ranges::equal(*mHandlers, *other.mHandlers, Same);
}

void HandlerList::RemoveAll(const Object* owner) {
    if (mHandlers)
        std::erase_if(Edit(), [&](const HandlerPtr& handler) { return handler->owner == owner->GetLife(); });
}

void HandlerList::Append(HandlerPtr handler) {
    Handlers& handlers = Edit();
    // Sweeping only where the list would grow keeps adding cheap, and a list of forgetful subscribers short.
    if (handlers.size() == handlers.capacity())
        std::erase_if(handlers, IsDead);
    handlers.push_back(std::move(handler));
}

void HandlerList::Append(HandlerList other) {
    // `other` holds its own reference, so a list can be appended to itself: Edit then copies, and
    // the loop does not walk the list that grows.
    if (other.mHandlers)
        for (const HandlerPtr& handler : *other.mHandlers)
            Append(handler);
}

void HandlerList::RemoveLast(HandlerList other) {
    if (!mHandlers || !other.mHandlers)
        return;
    Handlers& handlers = Edit();
    for (const HandlerPtr& unwanted : *other.mHandlers) {
        const auto match = std::find_if(handlers.rbegin(), handlers.rend(), std::bind_front(Same, unwanted));
        // The base of a reverse iterator lies one past its element, hence the step. Taking A from
        // A, B, A leaves A, B.
        if (match != handlers.rend())
            handlers.erase(std::next(match).base());
    }
}

bool HandlerList::ContainsAll(const HandlerList& other) const {
    return mHandlers && other.mHandlers && std::ranges::all_of(*other.mHandlers, [&](const HandlerPtr& wanted) {
               return std::ranges::any_of(*mHandlers, std::bind_front(Same, wanted));
           });
}

HandlerList::Handlers& HandlerList::Edit() {
    // A count of 0 means that there is no list yet. Above 1 the list is shared, and the copy takes
    // the pointers, not the handlers.
    if (mHandlers.use_count() != 1)
        mHandlers = mHandlers ? std::make_shared<Handlers>(*mHandlers) : std::make_shared<Handlers>();
    return *mHandlers;
}

} // namespace soma::detail
