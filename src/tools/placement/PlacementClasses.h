#pragma once

namespace soma {

void RegisterPlacementClasses();

} // namespace soma
