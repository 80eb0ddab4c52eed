/*
 * Adapts the shared viewer to the desktop with one more bundle, its own exit and fewer windows.
 */
#include "shell/scenes/AnatomyPCScene.h"

#include "anatomy/manager/AnatomyManager.h"
#include "framework/services/SimpleContext.h"
#include "media/captures/ImageManagerController.h"
#include "ui/UIEventCode.h"

namespace soma {

AnatomyPCScene::AnatomyPCScene() {
    assetBundles.emplace_back("bundles/ui/objectshower");
    anatomyViewModel->LoadModelCompleted.Add(this, [] { OfferModes(); });
    // Has to be set before `InitScene`, which reads it to subscribe `QuitProgram`.
    exitEndsProgram = true;
}

void AnatomyPCScene::ShowUI() {
    ShowWindow("AnatomyToolBar");
    ShowWindow("AnatomyModelButton");
}

} // namespace soma
