#pragma once

#include "camera/CameraManage.h"

namespace soma {

/// Starts the orbit camera in a scene that has no opening routine to do it.
class CamControlTest : public Component {
private:
    void FirstFrame() override { CameraManage::Instance().ActiveCamera(CameraCode::ROTATE_CAMERA); }
};

} // namespace soma
