#pragma once

namespace soma {

/// The controls, and the components of the event system.
void RegisterControlClasses();

} // namespace soma
