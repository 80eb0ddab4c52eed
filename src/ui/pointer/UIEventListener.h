#pragma once

#include "engine/canvas/events/PointerHandler.h"
#include "engine/core/Action.h"

namespace soma {

enum class EventTriggerType {
    OnClick,
    OnDown,
    OnEnter,
    OnExit,
    OnUp,
    OnSelect,
    OnUpdateSelect,
    OnDrag,
    OnBeginDrag,
    OnEndDrag,
    OnDbClick,
    OnScroll
};

struct EventData {
    /// The object whose listener raised the event.
    Handle<SceneObject> SendObject;
    PointerEvent Eventdata;
};

/// The pointer's events on one UI object. A kind without a handler goes on to the object's parent. Of a series of
/// quick clicks the first raises `onClick`, the second `onDbClick` and the others nothing.
class UIEventListener : public PointerHandler {
public:
    using Event = Action<const EventData&>;

    Event onClick, onDown, onEnter, onExit, onUp, onSelect, onUpdateSelect;
    Event onDrag, onBeginDrag, onEndDrag, onDbClick, onScroll;

    static UIEventListener& GetListener(SceneObject& object) { return object.GetOrAdd<UIEventListener>(); }
    /// Does nothing without an object.
    static void AddListener(SceneObject* object, EventTriggerType kind, const Event& handler);

    bool Wants(EventKind kind) const override;
    void Receive(EventKind kind, const PointerEvent& event) override;
};

} // namespace soma
