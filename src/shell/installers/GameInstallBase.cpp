#include "shell/installers/GameInstallBase.h"

#include <algorithm>

#include "camera/CameraControlManager.h"
#include "engine/app/Screen.h"
#include "engine/assets/Builtin.h"
#include "engine/core/Fields.h"
#include "framework/services/SimpleContext.h"
#include "resources/files/PathUtil.h"
#include "resources/files/SystemFileOperation.h"
#include "resources/loaders/BundleResMgr.h"
#include "shell/core/IProgressBar.h"
#include "ui/UIEventCode.h"
#include "ui/input/GestureTouchEvent.h"
#include "ui/managers/UIMgr.h"

namespace soma {
namespace {

/// The height at which windows are authored.
constexpr float ReferenceHeight = 1200;
/// Upright, the width that the windows take as if it were this many units.
constexpr float UprightWidth = 900;
/// Keeps 24 units at 12 pixels or more. Only a screen whose shorter side is under 720 pixels, such as a quarter of a
/// 1280 x 720 desktop or an upright phone, comes under 0.6, where they are 14.
constexpr float SmallestScale = 0.5f;
constexpr float LargestScale = 2;

} // namespace

float GameInstallBase::CanvasScale(Vec2 screen) {
    return std::clamp(std::min(screen.y / ReferenceHeight, screen.x / UprightWidth), SmallestScale, LargestScale);
}

void GameInstallBase::Describe(Fields& fields) {
    fields.Add("canvas", canvas);
}

void GameInstallBase::ScaleToScreen(CanvasScaler* scaler) {
    if (scaler)
        scaler->SetScaleFactor(CanvasScale(Vec2(Screen::Extent())));
}

void GameInstallBase::Created() {
    if (const SceneObject* tagged = canvas ? nullptr : World::FindWithTag("UICanvas"))
        canvas = tagged->Get<CanvasScaler>();
    if (canvas)
        canvas->SetMode(ScaleMode::ConstantPixelSize);
    ScaleToScreen(canvas.Get());

    InstallTouchEvent();
    InstallFileOperation();
    InstallResLoad();
    InstallUIManager();
    InstallProgressBar();
    InstallCameraManager();
}

void GameInstallBase::Update() {
    ScaleToScreen(canvas.Get());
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
