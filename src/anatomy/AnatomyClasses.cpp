/*
 * Registers the anatomy classes with the engine; the two tree menu panels go in as views, and the
 * other panels follow through their own function.
 */
#include "anatomy/AnatomyClasses.h"

#include "anatomy/menu/TreeMenuButtonView.h"
#include "anatomy/menu/TreeMenuPanel.h"
#include "anatomy/operations/PartViews.h"
#include "anatomy/panels/PanelClasses.h"

namespace soma {

void RegisterAnatomyClasses() {
    using namespace anatomy;
    RegisterClasses<AnatomyModelLight>();
    RegisterClasses<TreeMenuButtonView>();
    RegisterClasses<TreeMenuPanel, MobileTreeMenuPanel>(ClassKind::View);
    RegisterPanelClasses();
}

} // namespace soma
