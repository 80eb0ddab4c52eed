#include "engine/app/EngineClasses.h"

namespace soma {

void RegisterEngineClasses() {}

} // namespace soma
