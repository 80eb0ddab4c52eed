#include "ui/input/ObjectTriggerEvent.h"

namespace soma {

bool ObjectTriggerEvent::Wants(EventKind kind) const {
    const auto* callback = CallbackFor(kind);
    // Following the hover costs a ray cast for every move of the mouse, and every part of a model has one of these.
    const bool isHover = kind == EventKind::Enter || kind == EventKind::Exit;
    return callback && (!isHover || *callback);
}

void ObjectTriggerEvent::Receive(EventKind kind, const PointerEvent& event) {
    if (const auto* callback = CallbackFor(kind))
        (*callback)(event);
}

const Action<const PointerEvent&>* ObjectTriggerEvent::CallbackFor(EventKind kind) const {
    switch (kind) {
    case EventKind::Click:
        return &OnClick;
    case EventKind::Down:
        return &OnClickDown;
    case EventKind::Up:
        return &OnClickUp;
    case EventKind::Enter:
        return &OnEnter;
    case EventKind::Exit:
        return &OnExit;
    case EventKind::Move:
        return &OnOver;
    case EventKind::Drag:
        return &OnDragHandle;
    case EventKind::BeginDrag:
        return &OnBeginDragHandle;
    case EventKind::EndDrag:
        return &OnEndDragHandle;
    default:
        return nullptr;
    }
}

} // namespace soma
