/*
 * Makes an object a clickable camera target. Hovering switches the highlighter, and a click sends
 * Target as a camera event, which reaches the active controller as a flight.
 */
#include "camera/CubeClicker.h"

#include "camera/CameraManage.h"
#include "engine/canvas/events/MouseEvents.h"

namespace soma {

void CubeClicker::Describe(Fields& fields) {
    fields.Add("HighColor", HighColor);
    fields.Add("Target", Target);
}

void CubeClicker::Created() {
    ObjectMouseEvent::Created();
    mHighlighter = Owner().GetOrAdd<Highlighter>();
    // `OnExitObject` would miss a pointer that leaves the face for a window.
    Owner().GetOrAdd<MouseEvents>().OnExit.Add(this, [this] { mHighlighter->Off(0); });
}

void CubeClicker::FirstFrame() {
    // ActiveCamera only logs an error for an id that is not registered yet, so this waits until
    // the first frame instead of running on creation.
    CameraManage::Instance().ActiveCamera(CameraCode::ROTATE_CAMERA);
}

void CubeClicker::OnClickObject() {
    ObjectMouseEvent::OnClickObject();
    ManagerCenter::Dispatch(AreaCode::CAMERA, CameraEventCode::CAM_MOVT_TO_TARGET, Target);
}

void CubeClicker::OnEnterObject() {
    ObjectMouseEvent::OnEnterObject();
    mHighlighter->On(HighColor, 0);
}

} // namespace soma
