#include "shell/scenes/AnatomyPCScene.h"

#include "anatomy/manager/AnatomyManager.h"
#include "engine/app/Application.h"
#include "framework/services/SimpleContext.h"
#include "media/captures/ImageManagerController.h"
#include "ui/UIEventCode.h"

namespace soma {

AnatomyPCScene::AnatomyPCScene() {
    assetBundles.emplace_back("bundles/ui/objectshower");
    anatomyViewModel->LoadModelCompleted.Add(this, [] { OfferModes(); });
}

void AnatomyPCScene::InitScene() {
    AnatomyScene::InitScene();
    anatomyViewModel->AppQuit.Add(this, &AnatomyPCScene::Quit);
}

void AnatomyPCScene::UnloadScene() {
    AnatomyScene::UnloadScene();
    anatomyViewModel->AppQuit.Remove(this, &AnatomyPCScene::Quit);
}

void AnatomyPCScene::ShowUI() {
    ShowWindow("AnatomyToolBar");
    ShowWindow("AnatomyModelButton");
}

void AnatomyPCScene::Quit() {
    Log::Info("quit()");
    Application::Quit();
}

} // namespace soma
