#pragma once

namespace soma {

void RegisterEditorClasses();

} // namespace soma
