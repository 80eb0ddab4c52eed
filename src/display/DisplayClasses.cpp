/*
 * Makes the classes of the display module known by type, in one call that groups them by subject.
 * The windows and the object tree menu are registered as `ClassKind::View`, the others with the
 * default kind.
 */
#include "display/DisplayClasses.h"

#include "display/gadgets/Coloring3D.h"
#include "display/gadgets/DistanceLine.h"
#include "display/gadgets/SphereDemo.h"
#include "display/labels/SignLabels.h"
#include "display/tree/ModelTreeButtonView.h"
#include "display/tree/ShowObjectTreeMenu.h"
#include "display/tree/TreeMenu.h"
#include "display/viewer/ShowObjectController.h"
#include "display/windows/ModelViewWindow.h"
#include "display/windows/SelectedObjectWindow.h"

namespace soma {

void RegisterDisplayClasses() {
    RegisterClasses<ModelBaseInfo, ModelInfoDataScript, ModelCatalogMono, ModelInfoMono, ShowObjectController>();
    RegisterClasses<SignInfoMono, SignInfoParentMono>();
    RegisterClasses<ModelTreeButtonView, TreeMenuButton, TreeMenuContoller>();
    // A class that belongs with the windows must go in this group to get the view kind.
    RegisterClasses<ModelLeftControlBar, ModelViewWindow, SelectedObjectWindow, ShowObjectTreeMenu>(ClassKind::View);
    RegisterClasses<Coloring3D, CubeView, DistanceLine, DragCheck, LookAtT, SphereController, SphereView>();
}

} // namespace soma
