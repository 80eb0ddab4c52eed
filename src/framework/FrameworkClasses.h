#pragma once

namespace soma {

/// Makes this folder's classes known by name, and its message areas known to the bus.
void RegisterFrameworkClasses();

} // namespace soma
