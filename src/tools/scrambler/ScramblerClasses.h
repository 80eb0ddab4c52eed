#pragma once

namespace soma {

void RegisterScramblerClasses();

} // namespace soma
