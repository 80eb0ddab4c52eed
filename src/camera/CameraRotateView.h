#pragma once

#include "camera/ICameraController.h"

namespace soma {

/// Stands beside a controller, makes it the `ICameraController` service and feeds it the gestures. The last view to
/// start owns them.
class CameraRotateView : public Component {
public:
    /// Whether gestures may move the camera, asked at each step of one. When it is frozen or locked, or the pointer is
    /// over a window, asking also stops a turn or a pan. The touch service sends no gesture that began over a window.
    bool IsEnable();

    void SetDistance(float dis);
    void SetRotation(float axisX, float axisY);
    void SetMoveOffset(float axisX, float axisY);

private:
    void Created() override;
    void FirstFrame() override;

    Handle<ICameraController> mController;
};

} // namespace soma
