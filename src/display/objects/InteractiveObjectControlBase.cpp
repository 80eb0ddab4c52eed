/*
 * Records where a press on the object starts and ends, on screen and in the world, and locks the
 * camera in between. The handlers are attached while the component is enabled and taken off when
 * it is disabled, so enabling it again does not make them run twice.
 */
#include "display/objects/InteractiveObjectControlBase.h"

#include "camera/CameraCode.h"
#include "engine/physics/MeshCollider.h"
#include "framework/bus/ManagerCenter.h"

namespace soma {

void InteractiveObjectControlBase::ClickDown(const PointerEvent& event) {
    msDPos = event.position;
    msDownPos = Owner().Position();
    isMsDown = true;
    // Each lock needs its unlock, from `ClickUp` or, if the object is disabled during the press,
    // from `Disabled`.
    ManagerCenter::Dispatch(AreaCode::CAMERA, CameraEventCode::CAM_LOCK);
}

void InteractiveObjectControlBase::ClickUp(const PointerEvent& event) {
    msUPos = event.position;
    msUpPos = Owner().Position();
    isMsDown = false;
    ManagerCenter::Dispatch(AreaCode::CAMERA, CameraEventCode::CAM_UNLOCK);
}

void InteractiveObjectControlBase::Created() {
    // Without a `MeshCollider`, `objectEvent` stays null and `Enabled` attaches nothing.
    if (Owner().Get<MeshCollider>())
        objectEvent = Owner().GetOrAdd<ObjectTriggerEvent>();
}

void InteractiveObjectControlBase::Enabled() {
    if (!objectEvent)
        return;
    objectEvent->OnClick.Add(this, &InteractiveObjectControlBase::Click);
    objectEvent->OnClickDown.Add(this, &InteractiveObjectControlBase::ClickDown);
    objectEvent->OnClickUp.Add(this, &InteractiveObjectControlBase::ClickUp);
}

// Unlocks only if a press was under way, so a lock that this object did not ask for is left alone.
void InteractiveObjectControlBase::Disabled() {
    if (objectEvent) {
        objectEvent->OnClick.RemoveAll(this);
        objectEvent->OnClickDown.RemoveAll(this);
        objectEvent->OnClickUp.RemoveAll(this);
    }
    // The release will not come here any more.
    if (std::exchange(isMsDown, false))
        ManagerCenter::Dispatch(AreaCode::CAMERA, CameraEventCode::CAM_UNLOCK);
}

} // namespace soma
