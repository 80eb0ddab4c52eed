#pragma once

namespace soma {

void RegisterARClasses();

} // namespace soma
