#pragma once

#include "engine/scene/SceneObject.h"
#include "ui/input/ITriggerEvent.h"

namespace soma {

/// The mouse on this object's collider, wherever no UI is under the pointer. The callbacks carry the object; those of
/// drags and `OnDbClick` are never raised.
class ObjectMouseEvent : public Component, public ITriggerEvent<SceneObject&> {
public:
    /// A release counts as a click when it comes sooner than this after the press.
    static constexpr double ClickSeconds = 0.2;

    Action<SceneObject&> OnDbClick;

protected:
    virtual void OnClickDownObject() { OnClickDown(Owner()); }
    virtual void OnClickUpObject() { OnClickUp(Owner()); }
    virtual void OnClickObject() { OnClick(Owner()); }
    virtual void OnEnterObject() { OnEnter(Owner()); }
    virtual void OnExitObject() { OnExit(Owner()); }
    virtual void OnOvertObject() { OnOver(Owner()); }

    /// An override calls these.
    void Created() override;
    void Destroyed() override;

private:
    bool IsListening() const;
    void Notify(void (ObjectMouseEvent::*hook)());
    void Pressed();
    void Released();

    double mDownTime = 0;
};

} // namespace soma
