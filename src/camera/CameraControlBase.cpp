/*
 * Switches the camera, where the object has one, and the controller together.
 */
#include "camera/CameraControlBase.h"

namespace soma {

void CameraControlBase::SetEnable(bool enable) {
    if (Camera* camera = CurrentCamera())
        camera->SetEnabled(enable);
    IsEnable = IsEnableControl = enable;
    SetEnabled(enable);
}

} // namespace soma
