#pragma once

namespace soma {

void RegisterCameraClasses();

} // namespace soma
