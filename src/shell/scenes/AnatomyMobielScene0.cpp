/*
 * Runs the viewer for a host: it opens without a model and loads the book's models when AR is
 * asked for. `StartAR` begins the load, and the book reports to `BookModelLoaded`, which starts
 * another pass or finishes; `mOpenAR` carries the host's callback from one to the other.
 * `InitScene` has to come first, since it creates the book and hands `StartAR` to `ReceiveMsg`.
 */
#include "shell/scenes/AnatomyMobielScene0.h"

#include "anatomy/manager/AnatomyManager.h"
#include "anatomy/marks/AnatomyMarkPointCtrl.h"
#include "anatomy/panels/AnatomyUIController.h"
#include "ar/book/ARModelLoader.h"
#include "camera/CameraControlManager.h"
#include "engine/core/Clock.h"
#include "framework/services/SimpleContext.h"
#include "framework/util/Util.h"
#include "media/captures/ImageManagerController.h"
#include "resources/tables/DataManager.h"
#include "shell/host/MobileMsgControll.h"
#include "shell/host/ReceiveMsg.h"
#include "ui/UIEventCode.h"

namespace soma {

using namespace anatomy;

AnatomyMobielScene0::AnatomyMobielScene0() {
    assetBundles = {"bundles/ui/common", "bundles/ui/objectShower", "bundles/ui/anatomy/windows",
                    "bundles/ui/anatomy/SpecialUI"};
    if (auto* bridge = dynamic_cast<MobileMsgControll*>(SimpleContext::Get<ISendMsgMobile>()))
        SimpleContext::Regist<IMenuListMsg>(bridge);
    SimpleContext::Regist<IMarkPointCtrl>(std::make_shared<AnatomyMarkPointCtrl>());
    // The AR loader takes the key under which the base scene would register `ModelLoader`. The
    // base `InitScene` is not called here, so the services are registered in this constructor.
    SimpleContext::Regist<IModelLoader>(std::make_shared<ARModelLoader>());
    SimpleContext::Regist<AnatomyUIController>(std::make_shared<AnatomyUIController>());
    SimpleContext::Regist<ImageManagerController>(
        std::make_shared<ImageManagerController>("ScreenShot", "NoteConfig.json"));
}

void AnatomyMobielScene0::InitScene() {
    anatomyViewModel->ClickObject.Add(this, &AnatomyMobielScene0::LoadSelectData);
    CameraControlManager::Instance().OnInit();
    mBook = std::make_unique<ARBookMenuControl>();
    mBook->MaxSize = ReceiveMsg::LoadSize();
    mBook->finishAction = {this, &AnatomyMobielScene0::BookModelLoaded};
    mOpenAR.Clear();
    ReceiveMsg::StartARAction = {this, &AnatomyMobielScene0::StartAR};
}

Routine AnatomyMobielScene0::OpenScene() {
    co_await OpenViewer();
    ReceiveMsg::SceneOpened();
}

void AnatomyMobielScene0::UnloadScene() {
    Log::Info("===============退出场景===============");
    // The exchange leaves the member empty before the first object is destroyed, so the next visit
    // starts with no stale entries.
    for (const auto& object : std::exchange(dynamicAddObject, {}))
        DestroyObject(object);
    PSceneBase::UnloadScene();
    anatomyViewModel->ClickObject.Remove(this, &AnatomyMobielScene0::LoadSelectData);
    HideUI();
    AnatomyManager::Instance().Unload();
    DataManager::Instance().Clear();
    ForgetClick();
    if (mBook)
        mBook->Clear();
    HideWindow("WaitPage");
    SimpleContext::Get<ISendMsgMobile>()->UnityQuit();
    Util::ClearMemory();
}

void AnatomyMobielScene0::ShowAnatomyToolBar() {
    Log::Info("=================loaded sucess!");
}

void AnatomyMobielScene0::AnswerClick(const ModelShowerBase& model, const std::string& name) {
    // Unlike in the base scene, a model without this list gets no answer at all, even for a
    // hotpoint.
    if (!model.ModelRealtaionInfoList)
        return;
    const auto resumeID = model.ModelRealtaionInfoList->GetResumeID(name);
    if (resumeID)
        Log::Info("关联信息resumeID:{}", *resumeID);
    AnatomyScene::AnswerClick(model, name);
    if (resumeID && model.ModelExtensionInfoList && model.ModelExtensionInfoList->GetInfo(*resumeID))
        Log::Info("模型信息:{}", *resumeID);
}

void AnatomyMobielScene0::StartAR(const Action<>& openAR) {
    // A request during a load starts no second one. It replaces the waiting callback, so only the
    // latest is run.
    if (mBook->IsLoading()) {
        mOpenAR = openAR;
        return;
    }
    // With nothing started, the host's callback runs at once and no wait page is shown.
    if (!mBook->StartARAction())
        return openAR();
    // Taken once for the request, so the time logged at the end covers all passes.
    mStartTime = Clock::Time();
    mOpenAR = openAR;
    ShowWindow("WaitPage");
    StartCoroutine(mBook->ARModelLoad());
}

void AnatomyMobielScene0::BookModelLoaded(bool isBookDone) {
    if (!isBookDone) {
        // The wait page stays up between passes. Reports of false, false and true make three runs
        // of `ARModelLoad`, counting the one from `StartAR`, and one call of the callback.
        StartCoroutine(mBook->ARModelLoad());
        return;
    }
    Log::Info("========时间：{}", Clock::Time() - mStartTime);
    // The callback is taken out whether or not it runs, so a request given up in the meantime
    // cannot fire after a later load.
    if (const Action<> openAR = std::exchange(mOpenAR, {}); anatomyViewModel->OpenAR.Value())
        openAR();
    HideWindow("WaitPage");
    ForgetClick();
}

} // namespace soma
