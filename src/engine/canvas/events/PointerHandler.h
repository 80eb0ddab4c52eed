#pragma once

#include "engine/canvas/events/PointerEvent.h"
#include "engine/scene/Component.h"

namespace soma {

enum class EventKind {
    /// Sent to the object under the pointer and to all its ancestors.
    Enter,
    Exit,
    /// These go to the nearest object, from the one that was hit upwards, that wants them.
    Down,
    /// Goes to the pressed object wherever the pointer is by then. `Click` and `EndDrag` follow it.
    Up,
    Click,
    /// After `Down`, to the object that would be dragged.
    PrepareDrag,
    BeginDrag,
    Drag,
    EndDrag,
    Scroll,
    /// The object takes the focus, holds it (sent every frame), and loses it.
    Select,
    UpdateSelected,
    Deselect,
    /// An arrow key while the object has the focus; `delta` is the direction.
    Move,
};

/// A component that the event system talks to. Controls derive from it; features subscribe to `PointerEvents`.
class PointerHandler : public Component {
public:
    /// A kind that nothing on an object wants goes on to the object's parent.
    virtual bool Wants(EventKind kind) const = 0;
    /// The handlers of one object are called in the order of its components.
    virtual void Receive(EventKind kind, const PointerEvent& event) = 0;
    /// Whether its drags begin with the first pixel, and not at the drag threshold.
    virtual bool DragsAtOnce() const { return false; }
};

/// The object itself or the nearest ancestor that wants one of the kinds.
SceneObject* NearestHandler(SceneObject* object, std::initializer_list<EventKind> kinds);
/// To the running handlers of that one object, which may be null. Their exceptions are logged.
void SendEvent(SceneObject* object, EventKind kind, const PointerEvent& event = {});

} // namespace soma
