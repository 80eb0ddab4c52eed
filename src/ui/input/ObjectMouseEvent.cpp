/*
 * Passes the object's mouse events through virtual hooks, which by default raise the public
 * callbacks. An event is dropped unless the component is running with no UI under the pointer.
 */
#include "ui/input/ObjectMouseEvent.h"

#include "engine/canvas/events/MouseEvents.h"
#include "engine/core/Clock.h"
#include "ui/UIUtil.h"

namespace soma {

void ObjectMouseEvent::Created() {
    auto& mouse = Owner().GetOrAdd<MouseEvents>();
    mouse.OnDown.Add(this, &ObjectMouseEvent::Pressed);
    mouse.OnUp.Add(this, &ObjectMouseEvent::Released);
    mouse.OnEnter.Add(this, [this] { Notify(&ObjectMouseEvent::OnEnterObject); });
    mouse.OnExit.Add(this, [this] { Notify(&ObjectMouseEvent::OnExitObject); });
    mouse.OnOver.Add(this, [this] { Notify(&ObjectMouseEvent::OnOvertObject); });
}

void ObjectMouseEvent::Destroyed() {
    ClearCallbacks();
    // `ClearCallbacks` resets just the base template's callbacks; this one is declared here.
    OnDbClick.Clear();
}

bool ObjectMouseEvent::IsListening() const {
    return IsRunning() && !UIUtil::CheckUIRayCast();
}

void ObjectMouseEvent::Notify(void (ObjectMouseEvent::*hook)()) {
    if (IsListening())
        (this->*hook)();
}

void ObjectMouseEvent::Pressed() {
    // Kept even if the press itself is dropped, so a release is timed from the latest press.
    mDownTime = Clock::Time();
    Notify(&ObjectMouseEvent::OnClickDownObject);
}

void ObjectMouseEvent::Released() {
    if (!IsListening())
        return;
    OnClickUpObject();
    // A release 0.15 s after the press is a click; at 0.25 s only the up hook runs.
    if (Clock::Time() - mDownTime < ClickSeconds)
        OnClickObject();
}

} // namespace soma
