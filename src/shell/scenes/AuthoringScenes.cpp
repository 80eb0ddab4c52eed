/*
 * Sets up two authoring scenes that share the same editor services and the same three windows.
 * InitScene registers the services, and the windows follow later. AnatomyModelToolsScene loads its
 * bundles itself in OpenScene, while ModelAssetToolScene hands a bundle list and ShowUI to its
 * base class.
 */
#include "shell/scenes/AuthoringScenes.h"

#include "anatomy/animation/AnimationViewModel.h"
#include "anatomy/loading/ModelLoader.h"
#include "anatomy/manager/AnatomyManager.h"
#include "anatomy/marks/MarkPointController.h"
#include "camera/CameraCode.h"
#include "camera/CameraControlManager.h"
#include "framework/services/SimpleContext.h"
#include "tools/editor/ModelToolEditorMgr.h"
#include "ui/UIEventCode.h"

namespace soma {

using namespace anatomy;

namespace {

void RegistEditorServices() {
    SimpleContext::Regist<ModelToolEditorMgr>(std::make_shared<ModelToolEditorMgr>());
    CameraControlManager::Instance().OnInit();
    SimpleContext::Regist<IMarkPointCtrl>(std::make_shared<MarkPointController>());
    SimpleContext::Regist<IModelLoader>(std::make_shared<ModelLoader>());
}

void ShowEditorWindows() {
    ShowWindow("ModelInfoEditorToolBar");
    ShowWindow("ModelInfoEditorTopBar");
    ShowWindow("ModelInfoEditorModelListPanel");
}

} // namespace

void AnatomyModelToolsScene::InitScene() {
    ViewModelBinder::Add<AnimationViewModel>();
    RegistEditorServices();
}

Routine AnatomyModelToolsScene::OpenScene() {
    ActiveProgressBar(true);
    // The rest of the routine waits for the bundles, so the progress bar stays on until they are
    // loaded and no window is asked for earlier.
    co_await LoadBundles(
        {"bundles/ui/common", "bundles/ui/anatomy/windows", "bundles/ui/modeltools", "bundles/ui/modelzipui"});
    ActiveOrbitCamera();
    ActiveProgressBar(false);
    ShowEditorWindows();
    AnatomyManager::Instance().OnInitialized();
}

void AnatomyModelToolsScene::UnloadScene() {
    PSceneBase::UnloadScene();
    ManagerCenter::Dispatch(AreaCode::CAMERA, CameraEventCode::CAM_LIGHT, false);
}

ModelAssetToolScene::ModelAssetToolScene() {
    // Filled in the constructor, so that the list is there before InitScene or OpenScene can run.
    assetBundles = {"bundles/ui/common", "bundles/ui/modelzipui", "bundles/ui/modeltools",
                    "bundles/ui/anatomy/windows"};
}

void ModelAssetToolScene::InitScene() {
    // This replaces the InitScene of AnatomyScene without calling it, so the services have to be
    // registered here.
    RegistEditorServices();
}

void ModelAssetToolScene::ShowUI() {
    ShowEditorWindows();
}

} // namespace soma
