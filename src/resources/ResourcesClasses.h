#pragma once

namespace soma {

void RegisterResourcesClasses();

} // namespace soma
