#include "anatomy/panels/playback/AnimationHeartPlayPanel.h"

#include "anatomy/AnatomyViewModel.h"
#include "anatomy/panels/ShortCanvas.h"
#include "anatomy/panels/playback/SeekSlider.h"
#include "engine/app/Screen.h"
#include "engine/canvas/CanvasScaler.h"
#include "framework/binding/ViewModelBinder.h"
#include "ui/managers/UIManager.h"

namespace soma::anatomy {
namespace {

constexpr float AnchoredY = -950;
/// Upright the information panel fills the width down there, so the bar stands under the play panel.
constexpr float UprightY = -280;
/// On a short canvas the play panel stands a row lower, and this bar under it again.
constexpr float ShortY = UprightY - (ThirdRowTop - SecondRowTop);

float ScaleFor(float canvasFactor) {
    if (canvasFactor > 1.8f)
        return 0.65f;
    return canvasFactor > 1 ? 0.75f : canvasFactor * 0.8f;
}

} // namespace

AnimationHeartPlayPanel::AnimationHeartPlayPanel() {
    UIPath = "Anatomy/SpecialUI";
    UIDisType = {UIViewType::Normal, UIViewMode::Normal, UIPierceType::None};
}

void AnimationHeartPlayPanel::InitView() {
    UIViewBase::InitView();
    ViewModelBinder::Add<AnatomyViewModel>().EnableAnim.AddListener(this, [this] { HideSelf(); });

    auto& animation = ViewModelBinder::Add<AnimationViewModel>();
    auto& slider = Child<SeekSlider>("Slider");
    animation.AnimInvertSeekValue.AddListener(&slider, &SeekSlider::Show);
    // A paused clip reports no progress, so this moves the play panel's slider along.
    slider.OnSought.Add(&animation, [&animation](float value) { animation.AnimSeekValue.SetValue(value); });
}

void AnimationHeartPlayPanel::Update() {
    FitScale();
    const float y = Screen::Width() < Screen::Height() ? UprightY : IsShortCanvas(*UIObject) ? ShortY : AnchoredY;
    const float lift = y - AnchoredY;
    RectTransform::Of(Child("Frame")).SetAnchoredPosition({0, lift / UIObject->LocalScale().y});
}

void AnimationHeartPlayPanel::FitScale() {
    const float factor = UIManager::Instance().CanvasObject()->Get<CanvasScaler>()->ScaleFactor();
    if (std::exchange(mLastScale, factor) == factor)
        return;
    const float scale = ScaleFor(factor);
    Log::Info("{}", scale);
    RectTransform& rect = RectTransform::Of(*UIObject);
    rect.SetAnchoredPosition({scale * rect.Width() / 2, AnchoredY});
    UIObject->SetLocalScale(scale);
}

} // namespace soma::anatomy
