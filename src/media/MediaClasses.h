#pragma once

namespace soma {

/// Makes this folder's components and views known by name.
void RegisterMediaClasses();

} // namespace soma
