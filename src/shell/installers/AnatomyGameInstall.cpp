/*
 * Extends the base installer with ray casting, the bundle loader and a messenger. The base's
 * `Created` runs first and calls `InstallResLoad` on its way; then the ray caster is registered
 * and kept for `Update` to drive.
 */
#include "shell/installers/AnatomyGameInstall.h"

#include "framework/binding/ProgressViewModel.h"
#include "framework/binding/ViewModelBinder.h"
#include "framework/messenger/Messenger.h"
#include "framework/services/SimpleContext.h"
#include "resources/loaders/BundleResManager.h"

namespace soma {

void AnatomyGameInstall::Created() {
    GameInstallBase::Created();
    RegistRayCast();
    mRayCast = SimpleContext::Get<RayCast>();
}

void AnatomyGameInstall::Update() {
    GameInstallBase::Update();
    // Empty if an override of `RegistRayCast` registers none.
    if (mRayCast)
        mRayCast->OnUpdate();
}

// Replaces the base's loader step without calling it.
void AnatomyGameInstall::InstallResLoad() {
    ViewModelBinder::Add<ProgressViewModel>();
    SimpleContext::Regist<IResLoad>(&BundleResManager::Instance());
    SimpleContext::Get<IResLoad>()->Initial();
    SimpleContext::Regist<IMessenger>(std::make_shared<Messenger>());
}

void AnatomyGameInstall::RegistRayCast() {
    SimpleContext::Regist<RayCast>(std::make_shared<RayCast>());
}

} // namespace soma
