/*
 * Offers each pointer event as an action to subscribe to, and keeps the list of running listeners.
 * EventOf is the one table behind both Wants and Receive, so the two cannot disagree about a kind.
 * The list lets a tracker ask, before it casts a ray into the scene, whether anything there would
 * hear of the result.
 */
#include "engine/canvas/events/PointerEvents.h"

#include "engine/canvas/Canvas.h"
#include "engine/core/OrderedSet.h"

namespace soma {
namespace {

OrderedSet<PointerListener> running;

} // namespace

bool PointerListener::IsAnyInSceneWaitingFor(std::initializer_list<EventKind> kinds) {
    for (const PointerListener* listener : running.Items())
        for (const EventKind kind : kinds)
            if (listener->Wants(kind) && !Canvas::RootOf(listener->Owner()))
                return true;
    return false;
}

void PointerListener::Enabled() {
    running.Add(this);
}

void PointerListener::Disabled() {
    running.Remove(this);
}

bool PointerEvents::Wants(EventKind kind) const {
    const Event* event = EventOf(kind);
    return event && *event;
}

void PointerEvents::Receive(EventKind kind, const PointerEvent& event) {
    if (const Event* raised = EventOf(kind))
        (*raised)(event);
}

const PointerEvents::Event* PointerEvents::EventOf(EventKind kind) const {
    switch (kind) {
    case EventKind::Enter:
        return &OnEnter;
    case EventKind::Exit:
        return &OnExit;
    case EventKind::Down:
        return &OnDown;
    case EventKind::Up:
        return &OnUp;
    case EventKind::Click:
        return &OnClick;
    case EventKind::BeginDrag:
        return &OnBeginDrag;
    case EventKind::Drag:
        return &OnDrag;
    case EventKind::EndDrag:
        return &OnEndDrag;
    case EventKind::Scroll:
        return &OnScroll;
    case EventKind::Select:
        return &OnSelect;
    case EventKind::UpdateSelected:
        return &OnUpdateSelected;
    case EventKind::Deselect:
        return &OnDeselect;
    case EventKind::Move:
        return &OnMove;
    // It has no action, so Wants is false for it. Without a default label, compilers can warn when
    // a new kind is missing here.
    case EventKind::PrepareDrag:
        break;
    }
    return nullptr;
}

} // namespace soma
