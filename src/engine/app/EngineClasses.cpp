#include "engine/app/EngineClasses.h"

#include "engine/input/ScreenTransformGesture.h"

namespace soma {

void RegisterEngineClasses() {
    RegisterClasses<ScreenTransformGesture>();
}

} // namespace soma
