/*
 * Runs the viewer from registering its services to taking down its windows. `InitScene` makes the
 * subscriptions, `OpenScene` loads the bundles and then the chosen model, and `UnloadScene` takes
 * both back. Clicks arrive through the view model's `ClickObject`: `LoadSelectData` drops repeats,
 * and `AnswerClick`, which a derived scene may replace, picks the hotpoint menu or the part's
 * information. What is to be shown as information goes back through `ModelInfo` in the same view
 * model.
 */
#include "shell/scenes/AnatomyScene.h"

#include <algorithm>

#include "anatomy/animation/AnimationViewModel.h"
#include "anatomy/library/LibraryPaths.h"
#include "anatomy/loading/ModelLoader.h"
#include "anatomy/manager/AnatomyManager.h"
#include "anatomy/marks/AnatomyMarkPointCtrl.h"
#include "anatomy/menu/ModelMenuMsgControl.h"
#include "anatomy/panels/AnatomyUIController.h"
#include "camera/CameraCode.h"
#include "camera/CameraControlManager.h"
#include "engine/app/Application.h"
#include "engine/io/Paths.h"
#include "framework/binding/ViewModelBinder.h"
#include "framework/services/SimpleContext.h"
#include "media/captures/ImageManagerController.h"
#include "resources/loaders/BundleResManager.h"
#include "shell/host/MobileMsgControll.h"
#include "ui/UIEventCode.h"

namespace soma {

using namespace anatomy;

namespace {

/// A later visit goes on with the first one's service.
template <class Key, class Service = Key>
void RegistOnce() {
    // A service that a derived scene has registered under the key earlier is kept as well.
    if (!SimpleContext::Get<Key>())
        SimpleContext::Regist<Key>(std::make_shared<Service>());
}

} // namespace

AnatomyScene::AnatomyScene() : anatomyViewModel(ViewModelBinder::Add<AnatomyViewModel>()) {
    ViewModelBinder::Add<AnimationViewModel>();
    anatomyViewModel->LoadReset.Add(this, &AnatomyScene::ForgetClick);
}

void AnatomyScene::InitScene() {
    // Without a receiver of its picks the tool bar's menu cannot open, in the review builds as in the player.
    if (auto* bridge = dynamic_cast<MobileMsgControll*>(SimpleContext::Get<ISendMsgMobile>()))
        SimpleContext::Regist<IMenuListMsg>(bridge);
    anatomyViewModel->ClickObject.Add(this, &AnatomyScene::LoadSelectData);
    CameraControlManager::Instance().OnInit();
    RegistOnce<IMarkPointCtrl, AnatomyMarkPointCtrl>();
    RegistOnce<IModelLoader, ModelLoader>();
    RegistOnce<AnatomyUIController>();
    ImageManagerController::RegistScreenShots();
    systemToolBar = std::make_unique<SystemToolBar>();
    if (exitEndsProgram)
        anatomyViewModel->AppQuit.Add(this, &AnatomyScene::QuitProgram);
}

Routine AnatomyScene::OpenScene() {
    co_await OpenViewer();
    if (const Result<std::string> folder = AccountModelFolder(*anatomyViewModel, anatomyViewModel->ModelID)) {
        Log::Info("{}", *folder);
        AnatomyManager::Instance().Load(*folder);
    } else {
        Log::Error("{}", folder.error());
    }
    // Subscribed even when the model's folder could not be found, so that the user can still get
    // back to the list.
    anatomyViewModel->AppQuit.Add(this, &AnatomyScene::ReturnToList);
}

Routine AnatomyScene::OpenViewer() {
    ActiveProgressBar(true);
    co_await LoadBundles(assetBundles);
    ActiveOrbitCamera();
    ActiveProgressBar(false);
    ShowUI();
    AnatomyManager::Instance().OnInitialized();
    // Set last, because whoever asks `IsOpen` may load a model right away and needs the windows
    // and the manager ready.
    mIsOpen = true;
}

void AnatomyScene::ShowUI() {
    ShowWindow("AnatomyInfoPanel");
    ShowWindow("AnatomyToolBar");
    ShowWindow("AnatomyModelButton");
}

void AnatomyScene::HideUI() {
    for (const auto* window :
         {"AnimationPlayPanel", "MobileTreeMenuPanel", "AnatomyInfoPanel", "AnatomyToolBar", "AnatomyModelButton"})
        HideWindow(window);
}

void AnatomyScene::UnloadScene() {
    // Cleared first, so that the scene no longer counts as open while it is being taken down.
    mIsOpen = false;
    PSceneBase::UnloadScene();
    ManagerCenter::Dispatch(AreaCode::CAMERA, CameraEventCode::CAM_LIGHT, false);
    HideUI();
    AnatomyManager::Instance().Unload();
    BundleResManager::Instance().OnReset();

    anatomyViewModel->ClickObject.Remove(this, &AnatomyScene::LoadSelectData);
    // The exit may have been bound by `OpenScene` or, with `exitEndsProgram`, by `InitScene`. Both
    // are removed, as the next visit binds its own again.
    anatomyViewModel->AppQuit.Remove(this, &AnatomyScene::ReturnToList);
    anatomyViewModel->AppQuit.Remove(this, &AnatomyScene::QuitProgram);
    systemToolBar.reset();
    ForgetClick();
}

void AnatomyScene::QuitProgram() {
    Log::Info("quit()");
    Application::Quit();
}

void AnatomyScene::OfferModes() {
    const ModelShowerBase* model = AnatomyManager::Instance().CurrentModelControl();
    Log::Info("判断是否拆解：{}", model ? FullTypeName(typeid(*model)) : "");
    if (!model)
        return;
    if (model->HasPartOperations())
        Log::Info("{}", EnumName(model->modelType));
    // Sent for both answers, so that a model without parts also switches off what the one before
    // it had switched on.
    ViewModelBinder::Add<AnatomyViewModel>().RightUIBtnActive(model->HasPartOperations());
}

void AnatomyScene::ReturnToList() {
    ManagerCenter::Dispatch(AreaCode::SCENE, SceneCode::SCENE_LOAD, "AnatomyExamineScene");
}

void AnatomyScene::LoadSelectData(SceneObject* clicked) {
    // The new object is stored in the same step as it is compared. Of the clicks A, A, nothing, A
    // the second is dropped, the third brings back the model's information, and the fourth is
    // answered again.
    if (std::exchange(mLastObject, clicked) == clicked)
        return;
    // A click beside the model shows the information of the whole model.
    if (!clicked)
        return anatomyViewModel->ModelInfo.SetValue(anatomyViewModel->CurrentModelInfomation);

    if (const ModelShowerBase* model = AnatomyManager::Instance().CurrentModelControl())
        AnswerClick(*model, clicked->Name());
}

void AnatomyScene::AnswerClick(const ModelShowerBase& model, const std::string& name) {
    // The hotpoint list is asked first, so a name found in both lists opens the menu. With neither
    // list the click has no effect.
    if (model.ModelHotPointList && model.ModelHotPointList->ContainsID(name) == "HT")
        ShowHotpointMenu(model, name);
    else if (model.ModelRealtaionInfoList)
        ShowPartInformation(model, name);
}

void AnatomyScene::ShowHotpointMenu(const ModelShowerBase& model, const std::string& id) {
    // While `RightMultiBtnActive` is off, the list starts afresh; while it is on, hotpoints add
    // up. After h1, a click on h2 gives h1 and h2, and another on h1 changes nothing.
    if (!anatomyViewModel->RightMultiBtnActive.Value())
        mHotIds.clear();
    if (std::ranges::find(mHotIds, id) == mHotIds.end())
        mHotIds.push_back(id);
    // Sends the whole list each time, not just the hotpoint that was clicked.
    ModelMenuMsgControl::Instance().SendMsgBy(model.TreeMenuDataList, mHotIds, SimpleContext::Get<IMenuListMsg>(), {});
}

void AnatomyScene::ShowPartInformation(const ModelShowerBase& model, const std::string& name) {
    // A missing relation and an empty ID both become the empty string and are treated alike below.
    const std::string resumeID = model.ModelRealtaionInfoList->GetResumeID(name).value_or("");
    Log::Info("点击对象name:{} ,关联信息resumeID:{}", name, resumeID.empty() ? "为空" : resumeID);
    // A part without a relation falls back to the information of its model.
    if (resumeID.empty())
        return anatomyViewModel->ModelInfo.SetValue(model.ModelInfomation);
    // If the ID has no entry, nothing is set and the information shown before stays.
    if (const auto entry = model.ModelExtensionInfoList ? model.ModelExtensionInfoList->GetInfo(resumeID) : nullptr)
        anatomyViewModel->ModelInfo.SetValue(std::make_shared<ModelInfomation>(
            ModelInfomation{entry->Id, entry->NameCN, entry->NameEN, entry->audioPath, entry->Content}));
}

} // namespace soma
