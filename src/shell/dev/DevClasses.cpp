#include "shell/dev/DevClasses.h"

#include "shell/dev/EngineScene.h"

namespace soma {

void RegisterDevClasses() {
    RegisterClasses<EngineScene, SampleStand>();
}

} // namespace soma
