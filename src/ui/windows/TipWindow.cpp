/*
 * Slides a short text in, keeps it for a while and takes it away again. UpdateView with data calls
 * Open, whose tweens end in StartCounting; from then on Update adds up the time and calls Close.
 * Open and Close first stop the count and the running tweens, so a new tip can interrupt either.
 */
#include "ui/windows/TipWindow.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/core/Clock.h"

namespace soma {
namespace {

constexpr float OpenY = -55, ClosedY = 45;
constexpr float FadeSeconds = 0.2f, SlideSeconds = 0.5f, StaySeconds = 3;

} // namespace

void TipWindow::UpdateView(const Any& uiData) {
    CommonUIBase::UpdateView(uiData);
    ShowView({});
    if (!uiData)
        return;
    SetText("Text", uiData.ToString());
    Open();
}

void TipWindow::Update() {
    if (!mIsCounting)
        return;
    mSecondsOpen += Clock::Delta();
    if (mSecondsOpen > StaySeconds)
        Close();
}

void TipWindow::Open() {
    mIsCounting = false;
    Tween::KillAll(*this);
    FadeTo(1).OnComplete({this, &TipWindow::StartCounting});
    // Both tweens restart the count, so the later one decides: the fade ends after 0.2 seconds,
    // the slide after 0.5, and the tip starts to close about 3.5 seconds after it opened.
    SlideTo(OpenY).OnComplete({this, &TipWindow::StartCounting});
}

void TipWindow::Close() {
    mIsCounting = false;
    Tween::KillAll(*this);
    SlideTo(ClosedY);
    FadeTo(0);
}

Tween TipWindow::FadeTo(float alpha) {
    // Starts from the present alpha, so an interrupted fade goes on from where it stood.
    const Handle<CanvasGroup> group = UIObject->GetOrAdd<CanvasGroup>();
    return Tween::Value(*this, group->alpha, alpha, FadeSeconds, [group](float value) { group->alpha = value; });
}

Tween TipWindow::SlideTo(float y) {
    const Handle<RectTransform> rectangle = RectTransform::Of(*UIObject);
    const Vec2 from = rectangle->AnchoredPosition();
    return Tween::Value(*this, from, {from.x, y}, SlideSeconds,
                        [rectangle](Vec2 position) { rectangle->SetAnchoredPosition(position); });
}

void TipWindow::StartCounting() {
    mIsCounting = true;
    mSecondsOpen = 0;
}

} // namespace soma
