#pragma once

namespace soma {

/// Makes this folder's components and views known by name, and its message area known to the bus.
void RegisterUIClasses();

} // namespace soma
