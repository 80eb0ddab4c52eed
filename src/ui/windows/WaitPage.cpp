#include "ui/windows/WaitPage.h"

#include "engine/core/Clock.h"
#include "framework/binding/ProgressViewModel.h"
#include "framework/binding/ViewModelBinder.h"

namespace soma {

WaitPage::WaitPage() {
    UIDisType = {UIViewType::Popup, UIViewMode::Normal, UIPierceType::WithBg};
}

void WaitPage::InitView() {
    CommonUIBase::InitView();
    mIcon = Child("Icon");
    mProgressText = UIObject->GetInChildren<Text>();
    ViewModelBinder::Add<ProgressViewModel>().Progress.AddListener(this, &WaitPage::SetProgress);
    SetProgress(0);
}

/// The icon turns in steps of its own, so that however fast frames come, it asks for no more pictures than these.
void WaitPage::Update() {
    constexpr double StepsPerSecond = 8, DegreesPerStep = -24;
    const double step = std::floor(Clock::UnscaledTime() * StepsPerSecond);
    const auto degrees = static_cast<float>(std::fmod(step * DegreesPerStep, 360.0));
    if (degrees != std::exchange(mDegrees, degrees))
        mIcon->SetLocalRotation(FromEuler({0, 0, degrees}));
}

void WaitPage::SetProgress(float progress) {
    if (mProgressText)
        mProgressText->text = fmt::format("{:.0f}%", std::trunc(progress * 100));
}

} // namespace soma
