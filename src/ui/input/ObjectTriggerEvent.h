#pragma once

#include "engine/canvas/events/PointerEvents.h"
#include "ui/input/ITriggerEvent.h"

namespace soma {

/// The event system's events on this object: a graphic, or a collider seen by a camera with a `PhysicsRaycaster`.
/// `OnOver` is the navigation move, not hovering.
class ObjectTriggerEvent : public PointerListener, public ITriggerEvent<const PointerEvent&> {
public:
    bool Wants(EventKind kind) const override;
    void Receive(EventKind kind, const PointerEvent& event) override;

protected:
    void Destroyed() override { ClearCallbacks(); }

private:
    const Action<const PointerEvent&>* CallbackFor(EventKind kind) const;
};

} // namespace soma
