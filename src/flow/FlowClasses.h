#pragma once

namespace soma {

void RegisterFlowClasses();

} // namespace soma
