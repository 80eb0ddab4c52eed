#include "shell/scenes/AnatomyPCScene.h"

#include "anatomy/manager/AnatomyManager.h"
#include "engine/app/Application.h"
#include "framework/services/SimpleContext.h"
#include "media/captures/ImageManagerController.h"
#include "shell/host/MobileMsgControll.h"
#include "ui/UIEventCode.h"

namespace soma {

AnatomyPCScene::AnatomyPCScene() {
    assetBundles.emplace_back("bundles/ui/objectshower");
    anatomyViewModel->LoadModelCompleted.Add(this, &AnatomyPCScene::OfferModes);
}

void AnatomyPCScene::InitScene() {
    if (auto* bridge = dynamic_cast<MobileMsgControll*>(SimpleContext::Get<ISendMsgMobile>()))
        SimpleContext::Regist<anatomy::IMenuListMsg>(bridge);
    AnatomyScene::InitScene();
    anatomyViewModel->AppQuit.Add(this, &AnatomyPCScene::Quit);
    SimpleContext::Regist<ImageManagerController>(
        std::make_shared<ImageManagerController>("ScreenShot", "NoteConfig.json"));
}

void AnatomyPCScene::UnloadScene() {
    AnatomyScene::UnloadScene();
    anatomyViewModel->AppQuit.Remove(this, &AnatomyPCScene::Quit);
}

void AnatomyPCScene::ShowUI() {
    ShowWindow("AnatomyToolBar");
    ShowWindow("AnatomyModelButton");
}

void AnatomyPCScene::OfferModes() {
    const anatomy::ModelShowerBase* model = anatomy::AnatomyManager::Instance().CurrentModelControl();
    Log::Info("判断是否拆解：{}", model ? FullTypeName(typeid(*model)) : "");
    if (!model)
        return;
    if (model->HasPartOperations())
        Log::Info("{}", EnumName(model->modelType));
    anatomyViewModel->RightUIBtnActive(model->HasPartOperations());
}

void AnatomyPCScene::Quit() {
    Log::Info("quit()");
    Application::Quit();
}

} // namespace soma
