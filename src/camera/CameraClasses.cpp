/*
 * Makes the camera components, the settings window, the manager of the camera area and the camera
 * event codes known to the framework in one call. The window is entered as a view, apart from the
 * components.
 */
#include "camera/CameraClasses.h"

#include "camera/CamControlTest.h"
#include "camera/CameraControl.h"
#include "camera/CameraControlManager.h"
#include "camera/CameraFPS.h"
#include "camera/CameraRotateController.h"
#include "camera/CameraRotateView.h"
#include "camera/CubeClicker.h"
#include "camera/SystemSetWindow.h"
#include "framework/services/ReflectUtil.h"

namespace soma {

void RegisterCameraClasses() {
    RegisterClasses<CameraRotateController, CameraRotateView, RotateCameraData, CubeClicker>();
    RegisterClasses<CameraControl, CameraFPS, CameraFLY, CamControlTest>();
    RegisterClasses<SystemSetWindow>(ClassKind::View);
    ManagerCenter::RegistArea<CameraModuleManager>(AreaCode::CAMERA);
    ReflectUtil::RegistCodeClass(ClassOf<CameraEventCode>(), CameraEventCode::All);
}

} // namespace soma
