#include "shell/installers/AnatomyGameInstall.h"

#include "engine/app/Screen.h"
#include "framework/binding/ProgressViewModel.h"
#include "framework/binding/ViewModelBinder.h"
#include "framework/messenger/Messenger.h"
#include "framework/services/SimpleContext.h"
#include "resources/loaders/BundleResManager.h"

namespace soma {
namespace {

/// The height at which windows are authored.
constexpr float ReferenceHeight = 1200;
/// Upright, the width that the windows take as if it were this many units, so that the model keeps most of a narrow
/// screen.
constexpr float UprightWidth = 900;
constexpr float SmallestScale = 0.6f;
constexpr float LargestScale = 2;

} // namespace

void AnatomyGameInstall::Describe(Fields& fields) {
    fields.Add("canvas", canvas);
}

void AnatomyGameInstall::Created() {
    if (const SceneObject* tagged = canvas ? nullptr : World::FindWithTag("UICanvas"))
        canvas = tagged->Get<CanvasScaler>();
    if (canvas)
        canvas->SetMode(ScaleMode::ConstantPixelSize);
    ScaleCanvas();

    GameInstallBase::Created();
    RegistRayCast();
    mRayCast = SimpleContext::Get<RayCast>();
}

void AnatomyGameInstall::Update() {
    GameInstallBase::Update();
    ScaleCanvas();
    if (mRayCast)
        mRayCast->OnUpdate();
}

void AnatomyGameInstall::InstallResLoad() {
    ViewModelBinder::Add<ProgressViewModel>();
    SimpleContext::Regist<IResLoad>(&BundleResManager::Instance());
    SimpleContext::Get<IResLoad>()->Initial();
    SimpleContext::Regist<IMessenger>(std::make_shared<Messenger>());
}

void AnatomyGameInstall::RegistRayCast() {
    SimpleContext::Regist<RayCast>(std::make_shared<RayCast>());
}

void AnatomyGameInstall::ScaleCanvas() {
    if (canvas)
        canvas->SetScaleFactor(std::clamp(std::min(Screen::Height() / ReferenceHeight, Screen::Width() / UprightWidth),
                                          SmallestScale, LargestScale));
}

} // namespace soma
