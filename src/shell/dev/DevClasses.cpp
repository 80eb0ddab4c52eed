#include "shell/dev/DevClasses.h"

#include "shell/dev/CameraPanel.h"
#include "shell/dev/DevScene.h"
#include "shell/dev/EngineScene.h"
#include "shell/dev/LoadExample.h"
#include "shell/dev/OverlaysScene.h"

namespace soma {

void RegisterDevClasses() {
    RegisterClasses<CameraPanel>();
    RegisterClasses<DevScene>(ClassKind::Scene);
    RegisterClasses<EngineScene, OverlaysScene, SampleStand>();
    RegisterClasses<EngineScene, SampleStand, LoadExample, ResMgrProvider>();
}

} // namespace soma
