#include "shell/dev/DevClasses.h"

#include "shell/dev/EngineScene.h"
#include "shell/dev/LoadExample.h"
#include "shell/dev/OverlaysScene.h"

namespace soma {

void RegisterDevClasses() {
    RegisterClasses<EngineScene, OverlaysScene, SampleStand>();
    RegisterClasses<EngineScene, SampleStand, LoadExample, ResMgrProvider>();
}

} // namespace soma
