#include "tools/placement/PlacementClasses.h"

#include "tools/placement/ARTargetImageToolViewModel.h"
#include "tools/placement/ARTargetImageToolWindow.h"

namespace soma {

void RegisterPlacementClasses() {
    RegisterClasses<ARTargetImageToolViewModel, ARTargetImageToolWindow>();
}

} // namespace soma
