#include "ui/windows/WaitPage.h"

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

void WaitPage::Update() {
    constexpr float DegreesPerFrame = -4;
    mIcon->SetLocalRotation(mIcon->LocalRotation() * FromEuler({0, 0, DegreesPerFrame}));
}

void WaitPage::SetProgress(float progress) {
    if (mProgressText)
        mProgressText->text = fmt::format("{:.0f}%", std::trunc(progress * 100));
}

} // namespace soma
