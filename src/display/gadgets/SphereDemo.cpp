/*
 * Lets the mouse or a UI drag steer an object through "SPHERE_MOVE" messages. The senders work out
 * a position and dispatch it, and `SphereController` applies it to its own object, so neither side
 * holds a reference to the other.
 */
#include "display/gadgets/SphereDemo.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/events/MouseEvents.h"
#include "engine/canvas/events/PointerEvents.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

namespace soma {

void SphereController::OnInit() {
    ObjectControlBase::OnInit();
    Bind({SphereCommand::SPHERE_MOVE});
}

void SphereController::Excute(std::string_view code, const Any& message) {
    // A message that does not hold a `Vec3` is ignored.
    if (const auto* position = message.As<Vec3>(); position && code == SphereCommand::SPHERE_MOVE)
        Move(*position);
}

void SphereView::Created() {
    auto& mouse = Owner().GetOrAdd<MouseEvents>();
    mouse.OnDown.Add(this, &SphereView::Grab);
    mouse.OnUp.Add(this, [this] { mIsMsDown = false; });
    if (auto* collider = Owner().Get<Collider>())
        collider->OnTriggerEnter.Add(this, [](Collider& other) { Log::Info("{}", other.Owner().Name()); });
}

// The mouse gives only two coordinates; `mDepth` supplies the third.
Vec3 SphereView::PointUnderMouse() const {
    return Handle(Camera::Main())->ScreenToWorldPoint({Input::MousePosition(), mDepth});
}

void SphereView::Grab() {
    // The depth must be stored before `PointUnderMouse` is called, as that reads it. The offset
    // then keeps the grabbed spot under the cursor, so the object does not jump to centre itself
    // there.
    mDepth = Handle(Camera::Main())->WorldToScreenPoint(Owner().Position()).z;
    mOffset = Owner().Position() - PointUnderMouse();
    mIsMsDown = true;
}

void SphereView::Update() {
    if (mIsMsDown)
        Dispatch(SphereCommand::SPHERE_MOVE, PointUnderMouse() + mOffset);
}

void DragCheck::Created() {
    auto& events = Owner().GetOrAdd<PointerEvents>();
    // Begin and end are handled like the drag itself, so the element also takes the pointer's
    // first and last place.
    for (auto* event : {&events.OnBeginDrag, &events.OnDrag, &events.OnEndDrag})
        event->Add(this, &DragCheck::SetDraggedPosition);
}

void DragCheck::SetDraggedPosition(const PointerEvent& event) {
    const auto local = RectTransform::Of(Owner()).ScreenToLocal(event.position);
    if (!local)
        return;
    const Vec2 point = Owner().ToWorld({*local, 0});
    // With the zone on, a drag to (700, 100) puts the element at (600, 320), while the message
    // below still carries (700, 100, 0).
    Owner().SetPosition({_isCheckZone ? CheckPos(point.x, point.y) : point, 0});
    ManagerCenter::Dispatch(AreaCode::SCENEOBJECT, SphereCommand::SPHERE_MOVE, Vec3(point, 0));
}

void LookAtT::Update() {
    if (target)
        Owner().LookAt(target->Position());
}

} // namespace soma
