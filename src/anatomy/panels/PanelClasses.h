#pragma once

namespace soma::anatomy {

void RegisterPanelClasses();

} // namespace soma::anatomy
