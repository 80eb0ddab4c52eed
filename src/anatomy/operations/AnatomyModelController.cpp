/*
 * Turns pointer drags on a part into moves in the plane parallel to the screen. The start of a
 * drag stores the part's position, its depth and its offset from the pointer, the moves that
 * follow use them, and the end hands the whole drag to `AnatomyOperation` as one undo step.
 */
#include "anatomy/operations/AnatomyModelController.h"

#include "camera/CameraManage.h"
#include "engine/physics/MeshCollider.h"
#include "ui/input/ObjectTriggerEvent.h"

namespace soma::anatomy {

void AnatomyModelController::Created() {
    // Without a collider the part is not made draggable.
    if (!Owner().Get<MeshCollider>())
        return;
    auto& events = Owner().GetOrAdd<ObjectTriggerEvent>();
    events.OnBeginDragHandle.Add(this, &AnatomyModelController::OnBeginDrag);
    events.OnDragHandle.Add(this, &AnatomyModelController::OnDrag);
    events.OnEndDragHandle.Add(this, &AnatomyModelController::OnEndDrag);
}

void AnatomyModelController::OnBeginDrag(const PointerEvent& event) {
    if (!IsTakingApart())
        return;
    mIsDragged = true;
    mStartPosition = Owner().Position();
    // Has to be set before `PointAt` is called below, which uses it.
    mDepth = CameraManage::Instance().WorldToScreenPoint(mStartPosition).z;
    // From the press, so that the spot that was grabbed stays under the pointer.
    mOffset = mStartPosition - PointAt(event.pressPosition);
}

// The mode is checked again, since it can be switched off during a drag. With an offset of 0.5, a
// pointer at x = 7 puts the part at 7.5.
void AnatomyModelController::OnDrag(const PointerEvent& event) {
    if (mIsDragged && IsTakingApart())
        Owner().SetPosition(PointAt(event.position) + mOffset);
}

void AnatomyModelController::OnEndDrag() {
    // A drag that ends where it began leaves no undo step. One cut short by `Disabled` is not
    // recorded either.
    if (std::exchange(mIsDragged, false) && AnatomyOperation && Owner().Position() != mStartPosition)
        AnatomyOperation->MoveObject(Owner(), mStartPosition, Owner().Position());
}

bool AnatomyModelController::IsTakingApart() const {
    return IsRunning() && AnatomyOperation && AnatomyOperation->EnableDrag() &&
           CameraManage::Instance().CurrentCamera();
}

Vec3 AnatomyModelController::PointAt(Vec2 pointer) const {
    return CameraManage::Instance().ScreenToWorldPoint({pointer, mDepth});
}

} // namespace soma::anatomy
