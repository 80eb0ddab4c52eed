#include "shell/installers/GameInstallBase.h"

#include "camera/CameraControlManager.h"
#include "engine/assets/Builtin.h"
#include "framework/services/SimpleContext.h"
#include "resources/files/PathUtil.h"
#include "resources/files/SystemFileOperation.h"
#include "resources/loaders/BundleResMgr.h"
#include "shell/core/IProgressBar.h"
#include "ui/UIEventCode.h"
#include "ui/input/GestureTouchEvent.h"
#include "ui/managers/UIMgr.h"

namespace soma {

void GameInstallBase::Created() {
    InstallTouchEvent();
    InstallFileOperation();
    InstallResLoad();
    InstallUIManager();
    InstallProgressBar();
    InstallCameraManager();
}

void GameInstallBase::Update() {
    if (touchEvent)
        touchEvent->OnUpdate();
}

void GameInstallBase::InstallTouchEvent() {
    SimpleContext::Regist<ITouchEvent>(std::make_shared<GestureTouchEvent>());
    touchEvent = SimpleContext::Get<ITouchEvent>();
}

void GameInstallBase::InstallFileOperation() {
    SimpleContext::Regist<IFileOperation>(std::make_shared<SystemFileOperation>(PathUtil::GetStreamingAssetsPath()));
}

void GameInstallBase::InstallResLoad() {
    SimpleContext::Regist<IResLoad>(&BundleResMgr::Instance());
    SimpleContext::Get<IResLoad>()->Initial();
}

void GameInstallBase::InstallUIManager() {
    UIMgr::Instance().SetUIMode(UIMgr::UIModeType::UI2D);
    ManagerCenter::Dispatch(AreaCode::UI, UIEventCode::UI_INITIAL, "Bundles/UI");
    ManagerCenter::Dispatch(AreaCode::UI, UIEventCode::UI_INITIAL_3D, "Bundles/VRUI");
}

void GameInstallBase::InstallProgressBar() {
    // A second bar could not register, so nobody would ever hide it.
    if (!SimpleContext::Get<IProgressBar>())
        InstantiateIfFound(Builtin::Load<Template>("LoadingBar"));
    if (auto* bar = SimpleContext::Get<IProgressBar>())
        bar->Show();
    else
        Log::Error("进度条为空！");
}

void GameInstallBase::InstallCameraManager() {
    CameraControlManager::Instance().OnInit();
}

} // namespace soma
