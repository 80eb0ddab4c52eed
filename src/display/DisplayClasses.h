#pragma once

namespace soma {

void RegisterDisplayClasses();

} // namespace soma
