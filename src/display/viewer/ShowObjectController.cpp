/*
 * Lets the pointer select one node of the model and drag it. Created chooses the node's view, on
 * which the other methods rely, and Enabled and Disabled connect the handlers to the node's
 * ObjectTriggerEvent. ClickDown notes the node's place and locks the camera, the drag handlers
 * move the node, and ClickUp unlocks the camera and reports a selection or a move to
 * ShowObjectManager.
 */
#include "display/viewer/ShowObjectController.h"

#include "camera/CameraCode.h"
#include "camera/CameraManage.h"
#include "display/viewer/ShowObjectManager.h"
#include "display/viewer/ShowObjectViews.h"
#include "engine/physics/MeshCollider.h"
#include "framework/bus/ManagerCenter.h"
#include "ui/input/ObjectTriggerEvent.h"

namespace soma {

namespace {

constexpr float ClickPixels = 0.1f;

} // namespace

void ShowObjectController::Created() {
    // A node without a mesh collider gets the parent view and no trigger event, so Enabled and
    // Disabled find nothing to connect.
    if (!Owner().Get<MeshCollider>()) {
        mView = Owner().Add<ParentObjectView>();
        return;
    }
    mView = Owner().Add<ShowObjectView>();
    Owner().Add<ObjectTriggerEvent>();
}

void ShowObjectController::Enabled() {
    auto* events = Owner().Get<ObjectTriggerEvent>();
    if (!events)
        return;
    events->OnClickDown.Add(this, &ShowObjectController::ClickDown);
    events->OnClickUp.Add(this, &ShowObjectController::ClickUp);
    events->OnBeginDragHandle.Add(this, &ShowObjectController::OnBeginDrag);
    events->OnDragHandle.Add(this, &ShowObjectController::OnDrag);
    events->OnEndDragHandle.Add(this, [this] { mIsDrag = false; });
}

void ShowObjectController::Disabled() {
    if (auto* events = Owner().Get<ObjectTriggerEvent>())
        for (auto* event : {&events->OnClickDown, &events->OnClickUp, &events->OnBeginDragHandle, &events->OnDragHandle,
                            &events->OnEndDragHandle})
            event->RemoveAll(this);
}

void ShowObjectController::OnInit(const ModelData& data) {
    OnInit(data.ID, data.Name);
    mView->Index = data.Index;
}

void ShowObjectController::OnInit(std::string id, std::string name) {
    mView->ID = std::move(id);
    mView->Name = std::move(name);
}

void ShowObjectController::SetLevel() {
    // The node must already hang under its parent, and the parent's level must be set: below level
    // 2 this gives 3.
    if (const IShowObjectView* parent = mView->ParentView())
        mView->Level = parent->Level + 1;
}

void ShowObjectController::ClickDown(const PointerEvent&) {
    if (!mView->IsDragEnable)
        return;
    mPressedAt = Owner().Position();
    ManagerCenter::Dispatch(AreaCode::CAMERA, CameraEventCode::CAM_LOCK);
}

void ShowObjectController::ClickUp(const PointerEvent& event) {
    auto& manager = ShowObjectManager::Instance();
    // A release 0.05 pixels from the press counts as a click, one 5 pixels away does not. The drag
    // flag also rules out a drag that ends where it began.
    if (glm::distance(event.position, event.pressPosition) < ClickPixels && !mIsDrag)
        manager.SelectObject(mView->AsSceneObject().ObjectID());
    // A stored place means that this press locked the camera. It is unlocked even if dragging was
    // switched off meanwhile; only the move depends on the mode.
    const auto pressedAt = std::exchange(mPressedAt, {});
    if (!pressedAt)
        return;
    ManagerCenter::Dispatch(AreaCode::CAMERA, CameraEventCode::CAM_UNLOCK);
    if (mView->IsDragEnable)
        manager.MoveObject(Owner(), *pressedAt, Owner().Position());
}

Vec3 ShowObjectController::PointUnder(Vec2 screenPoint) const {
    return CameraManage::Instance().ScreenToWorldPoint({screenPoint, mDepth});
}

void ShowObjectController::OnBeginDrag(const PointerEvent& event) {
    if (!mView->IsDragEnable)
        return;
    mIsDrag = true;
    // The depth must be set before PointUnder uses it. It stays fixed for the drag, and the offset
    // keeps the node from jumping to the pointer: with the node at x 5 and the pointer's point at
    // x 4 the offset is 1, so a pointer at x 6 puts the node at 7.
    mDepth = CameraManage::Instance().WorldToScreenPoint(Owner().Position()).z;
    mOffset = Owner().Position() - PointUnder(event.position);
}

void ShowObjectController::OnDrag(const PointerEvent& event) {
    // The mode is asked again because it can be switched off in the middle of a drag.
    if (mIsDrag && mView->IsDragEnable)
        Owner().SetPosition(PointUnder(event.position) + mOffset);
}

} // namespace soma
