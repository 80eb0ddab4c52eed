#pragma once

#include "engine/canvas/events/PointerHandler.h"
#include "engine/core/Action.h"

namespace soma {

/// A handler that may also be on a collider. Rays are cast into the scene only for what one of these wants.
class PointerListener : public PointerHandler {
public:
    /// Whether any running one outside the canvases wants one of these kinds.
    static bool IsAnyInSceneWaitingFor(std::initializer_list<EventKind> kinds);

protected:
    /// An override calls these.
    void Enabled() override;
    void Disabled() override;
};

/// The pointer's events on a UI object, or on a collider that a `PhysicsRaycaster` sees; `EventKind` says when each
/// is sent. Only a kind with a handler counts as taken, so a row that listens for clicks still lets its list scroll.
///
///     row.GetOrAdd<PointerEvents>().OnClick.Add(this, &Panel::Pick);
class PointerEvents : public PointerListener {
public:
    using Event = Action<const PointerEvent&>;

    Event OnEnter, OnExit;
    Event OnDown, OnUp, OnClick;
    Event OnBeginDrag, OnDrag, OnEndDrag;
    Event OnScroll;
    Event OnSelect, OnUpdateSelected, OnDeselect, OnMove;

    bool Wants(EventKind kind) const override;
    void Receive(EventKind kind, const PointerEvent& event) override;

private:
    const Event* EventOf(EventKind kind) const;
};

} // namespace soma
