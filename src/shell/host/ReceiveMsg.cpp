/*
 * Turns the host's requests into a change of view, bars and windows, and into the load of a model.
 * Requests that come before the scene has opened wait in `SenceFinish`, which `SceneOpened` runs;
 * later ones run at once. Entering a view disposes of the other view's bar, and `ModelInfoUI` fits
 * the part buttons to the model after a load. What is known of the scene and its budget is static,
 * while the bars and the running load belong to the component.
 */
#include "shell/host/ReceiveMsg.h"

#include <cmath>

#include "anatomy/manager/AnatomyManager.h"
#include "ar/book/ARBookXML.h"
#include "ar/modes/RunModes.h"
#include "camera/ICameraController.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "framework/binding/ViewModelBinder.h"
#include "framework/services/SimpleContext.h"
#include "framework/util/Util.h"
#include "shell/core/ISceneController.h"
#include "shell/scenes/AnatomyScene.h"
#include "ui/UIEventCode.h"

namespace soma {

using namespace anatomy;

namespace {

void SetRunMode(RUNMODEL mode) {
    SimpleContext::Get<IVRARSetup>()->SetVRAR(mode);
}

/// It may be a button of this very bar that has led here.
template <class Bar>
void DisposeBar(std::shared_ptr<Bar>& bar) {
    if (!bar)
        return;
    bar->Dispose();
    // The member is empty at once, so a view entered within the same frame builds a new bar while
    // the old one lives on to the frame's end.
    World::KeepUntilEndOfFrame(std::exchange(bar, nullptr));
}

} // namespace

void ReceiveMsg::SceneOpened() {
    sIsSceneOpen = true;
    if (SenceFinish)
        Log::Info("场景初始化完成");
    // Taken out before it runs, so what was held back runs once, and the slot is already free for
    // anything that a request adds meanwhile.
    std::exchange(SenceFinish, {})();
}

float ReceiveMsg::LoadSize() {
    sIsLoadSizeRead = true;
    return initSize;
}

void ReceiveMsg::SetLoadSize(float size) {
    // Beyond this many megabytes, the bytes would not fit a count of 64 bits.
    constexpr float MostMegabytes = 8e12f;
    // Not a number, infinity, zero and negative sizes leave the old budget in place. The limit
    // holds even at 1,048,576 bytes to the megabyte: 8e12 of them make about 8.4e18 bytes, under
    // the 9.2e18 of a signed 64-bit count, while 9e12 would make about 9.4e18.
    if (!std::isfinite(size) || size <= 0 || size > MostMegabytes)
        return Log::Warning(
            "skipped the host's call \"SetLoadSize\" with {}: a budget is a number of megabytes above 0", size);
    initSize = size;
    if (sIsLoadSizeRead)
        Log::Warning("the budget of {} MB comes after the scene has read it: it counts once the scene opens again",
                     size);
}

void ReceiveMsg::ShowModel(const std::string& modelPath) {
    if (paths::HasControlCharacters(modelPath))
        return RefusePath("ShowModel", modelPath);
    // Set outside the held request, so the flag shows the wanted view even while the scene has yet
    // to open.
    mViewModel->OpenAR.SetValue(false);
    Log::Info("模型路径:{}", modelPath);
    // The path is captured by value, as the request may run after the caller's string has gone.
    WhenSceneIsOpen({this, [this, modelPath] {
                         EnterVR();
                         LoadModel(modelPath);
                     }});
}

void ReceiveMsg::ShowAR() {
    mViewModel->OpenAR.SetValue(true);
    WhenSceneIsOpen({this, &ReceiveMsg::EnterAR});
}

void ReceiveMsg::RefusePath(std::string_view call, const std::string& path) {
    Log::Warning("skipped the host's call \"{}\" with \"{}\": a path holds no control characters", call,
                 strings::Escaped(path));
}

void ReceiveMsg::LoadModel(const std::string& modelPath) {
    // Checked here as well, since the host can call this without going through `ShowModel`.
    if (paths::HasControlCharacters(modelPath))
        return RefusePath("LoadModel", modelPath);
    // Added to what is held, not put in its place: after an early `ShowAR`, the model loads once
    // `EnterAR` has run. A view request that follows replaces both.
    if (!sIsSceneOpen)
        return SenceFinish.Add(this, [this, modelPath] { LoadModel(modelPath); });
    // `mView` starts as AR, so a load that comes before any request for a view runs in AR mode.
    SetRunMode(mView == ViewKind::VR ? RUNMODEL::VR : RUNMODEL::AR);
    Log::Info("加载模型路径:{}", modelPath);
    if (!Files::IsFolder(modelPath))
        Log::Warning(" 不存在：{}", modelPath);
    else if (mLoad.IsRunning())
        Log::Warning("skipped the model {}: the one before is still loading", modelPath);
    else
        mLoad = Start(AnatomyManager::Instance().LoadAsyn(modelPath));
}

void ReceiveMsg::Dispose() {
    SenceFinish.Clear();
    mLoad = {};
}

void ReceiveMsg::Created() {
    mViewModel = ViewModelBinder::Add<AnatomyViewModel>();
}

void ReceiveMsg::FirstFrame() {
    mViewModel->AppQuit.Add(this, &ReceiveMsg::OnToolQuit);
    FollowLoads(true);
    // A scene that opened at once may have begun on the book already.
    if (ARBookXML::bookPath.empty())
        ARBookXML::GetModelList();
}

// A new request for a view resumes the following of loads that `OnToolQuit` has stopped. The plain
// assignment keeps just the last view: `ShowModel` and then `ShowAR` before the scene opens leaves
// only AR.
void ReceiveMsg::WhenSceneIsOpen(const Action<>& request) {
    FollowLoads(true);
    if (sIsSceneOpen)
        request();
    else
        SenceFinish = request;
}

// The handler is added or removed only when the state changes. `FirstFrame` and `WhenSceneIsOpen`
// both ask for true, and without this check `ModelInfoUI` would be registered twice.
void ReceiveMsg::FollowLoads(bool follow) {
    if (std::exchange(mIsFollowingLoads, follow) == follow)
        return;
    if (follow)
        mViewModel->LoadModelCompleted.Add(this, &ReceiveMsg::ModelInfoUI);
    else
        mViewModel->LoadModelCompleted.Remove(this, &ReceiveMsg::ModelInfoUI);
}

void ReceiveMsg::EnterVR() {
    mView = ViewKind::VR;
    DisposeBar(mARToolBar);
    if (!mVRToolBar)
        mVRToolBar = std::make_shared<SystemToolBar>();
    SetVRScence();
    // The model may be the one that AR has left, and then no load tells the buttons of it.
    ModelInfoUI();
}

void ReceiveMsg::EnterAR() {
    mView = ViewKind::AR;
    DisposeBar(mVRToolBar);
    if (!mARToolBar) {
        mARToolBar = std::make_shared<ARSystemToolBar>();
        mARToolBar->ARCameraAction = {this, &ReceiveMsg::OnARButton};
    }
    // Needed for a reused bar too, because its own button may have switched it to the 3D view
    // since.
    mARToolBar->OnUpdateButtonState(true);
    SetARScence();
    // The mode is set by the action handed over, so it changes after the scene has loaded the
    // book's models.
    StartARAction([] { SetRunMode(RUNMODEL::AR); });
}

void ReceiveMsg::SetVRScence() {
    HideWindow("AnimationPlayPanel");
    for (const auto* window : {"AnatomyModelButton", "AnatomyInfoPanel", "AnatomyToolBar"})
        ShowWindow(window);
}

void ReceiveMsg::SetARScence() {
    for (const auto* window : {"AnimationPlayPanel", "AnatomyInfoPanel", "AnatomyToolBar", "AnatomyModelButton"})
        HideWindow(window);
}

void ReceiveMsg::OnARButton(bool ar) {
    mViewModel->OpenAR.SetValue(ar);
    if (ar) {
        SetARScence();
        AnatomyManager::Instance().Unload();
        Util::ClearMemory();
        // As the host's ShowAR does: the book may have moved, or have models that were downloaded meanwhile.
        StartARAction([] { SetRunMode(RUNMODEL::AR); });
    } else {
        // The way back loads nothing, so what follows a load is done by hand here: the part
        // buttons and the camera are set for whatever model is current.
        SetRunMode(RUNMODEL::VR);
        SetVRScence();
        ModelInfoUI();
        ModelSetCamera();
    }
    mARToolBar->OnUpdateButtonState(ar);
}

// Without a current model the buttons stay as they are. With `OpenAR` true the result is false,
// whatever the model can do.
void ReceiveMsg::ModelInfoUI() {
    if (const ModelShowerBase* model = AnatomyManager::Instance().CurrentModelControl())
        mViewModel->RightUIBtnActive(!mViewModel->OpenAR.Value() && model->HasPartOperations());
}

void ReceiveMsg::ModelSetCamera() {
    if (const auto& pose = mViewModel->CurrentCameraBasicData.Value())
        SimpleContext::Get<ICameraController>()->SetCameraData(*pose);
}

void ReceiveMsg::OnToolQuit() {
    // Comes first, so that a load which ends during the exit does not set the buttons again. The
    // bars are tested before they are disposed of, since that empties both pointers.
    FollowLoads(false);
    if (mVRToolBar || mARToolBar)
        SimpleContext::Get<ISceneController>()->UnLoadScene();
    DisposeBar(mVRToolBar);
    DisposeBar(mARToolBar);
    mViewModel->OpenAR.SetValue(false);
}

void ExternalReceive::Created() {
    Log::Info("{}", Folders::Temporary());
}

void ExternalReceive::FirstFrame() {
    ViewModelBinder::Add<AnatomyViewModel>().LoadModelCompleted.Add(this, &ExternalReceive::ModelInfoUI);
}

void ExternalReceive::ModelInfoUI() {
    const ModelShowerBase* model = AnatomyManager::Instance().CurrentModelControl();
    // With no model in place, neither the window nor the modes are touched.
    if (!model)
        return;
    // Reset and centre serve every kind; only the operations on parts depend on it.
    ShowWindow("AnatomyModelButton");
    AnatomyScene::OfferModes();
}

} // namespace soma
