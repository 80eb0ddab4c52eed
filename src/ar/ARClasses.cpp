#include "ar/ARClasses.h"

#include "ar/ARCardInfo.h"
#include "ar/modes/VRMgr.h"
#include "ar/tracking/ARCameraSession.h"
#include "ar/tracking/ARTargetController.h"

namespace soma {

void RegisterARClasses() {
    RegisterClasses<ARCameraSession, ARTargetController, ARTargetTracker, ARCardInfoList, VRHandRay>();
}

} // namespace soma
