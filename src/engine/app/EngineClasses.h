#pragma once

namespace soma {

/// Makes the engine's components and assets known by name.
void RegisterEngineClasses();

} // namespace soma
