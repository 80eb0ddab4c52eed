#pragma once

#include "engine/canvas/events/PointerEvent.h"
#include "engine/scene/Component.h"
#include "ui/input/ObjectTriggerEvent.h"

namespace soma {

/// Holds the camera still while its object is pressed. The object needs a mesh collider of its own.
class InteractiveObjectControlBase : public Component {
public:
    virtual void Click(const PointerEvent&) {}
    virtual void ClickDown(const PointerEvent& event);
    virtual void ClickUp(const PointerEvent& event);

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override;

    Handle<ObjectTriggerEvent> objectEvent;
    bool isMsDown = false;
    /// The object's world position at the press and at the release.
    Vec3 msDownPos, msUpPos;
    /// The pointer's, in pixels.
    Vec2 msDPos, msUPos;
};

} // namespace soma
