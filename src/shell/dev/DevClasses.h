#pragma once

namespace soma {

/// The components of the developer scenes.
void RegisterDevClasses();

} // namespace soma
