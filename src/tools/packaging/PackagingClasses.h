#pragma once

namespace soma {

void RegisterPackagingClasses();

} // namespace soma
