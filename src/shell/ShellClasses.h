#pragma once

namespace soma {

void RegisterShellClasses();

} // namespace soma
