/*
 * Turns pointer events into the tint of a control's graphics. Receive only keeps the hovered and
 * pressed flags; LateUpdate asks anew whether the control is usable and eases the tints towards
 * the colours TintFrom picks, so a change of state needs no call to show itself.
 */
#include "engine/canvas/controls/Control.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/core/Clock.h"

namespace soma {
namespace {

/// Seconds in which a tint covers most of the way.
constexpr float FadeTime = 0.05f;

float Distance(Color a, Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

} // namespace

bool Control::IsUsable() const {
    return mInteractable && CanvasGroup::AllowsInteraction(Owner());
}

bool Control::Wants(EventKind kind) const {
    return kind == EventKind::Enter || kind == EventKind::Exit || kind == EventKind::Down || kind == EventKind::Up;
}

void Control::Receive(EventKind kind, const PointerEvent&) {
    if (kind == EventKind::Enter || kind == EventKind::Exit)
        mHovered = kind == EventKind::Enter;
    if (kind == EventKind::Down || kind == EventKind::Up)
        mPressed = kind == EventKind::Down;
}

void Control::Describe(Fields& fields) {
    fields.Add("interactable", mInteractable);
    fields.Add("target", target);
    fields.Add("colors", colors);
    fields.Add("tinted", tinted);
    fields.Add("content-colors", contentColors);
}

void Control::Created() {
    // Two controls on one object must not fight over one tint.
    if (!target && Owner().Get<Control>() == this)
        target = Owner().Get<Graphic>();
}

void Control::Enabled() {
    // Whoever shows a control sets its state next, and that should not be seen to fade in.
    mJustEnabled = true;
    ShowState(1);
}

void Control::LateUpdate() {
    // The exponential makes the fade independent of the frame rate: 0.05 s covers 63 percent of
    // the way, in one step or in several.
    ShowState(std::exchange(mJustEnabled, false) ? 1 : 1 - std::exp(-Clock::UnscaledDelta() / FadeTime));
}

void Control::Disabled() {
    // An Exit or Up may not arrive while disabled, and the control would come back looking hovered
    // or pressed.
    mHovered = mPressed = false;
}

void Control::ShowState(float blend) {
    const bool usable = IsUsable();
    Fade(target, TintFrom(colors, usable), blend);
    for (Graphic* graphic : tinted)
        Fade(graphic, TintFrom(contentColors, usable), blend);
}

void Control::Fade(Graphic* graphic, Color tint, float blend) {
    // Blending alone only nears its goal, so the last 0.02 is jumped.
    if (graphic)
        graphic->tint = Distance(graphic->tint, tint) < 0.02f ? tint : Lerp(graphic->tint, tint, blend);
}

Color Control::TintFrom(const ColorSet& set, bool usable) const {
    // Unusable beats pressed, and pressed beats hovered. A lit set without `on` takes the same
    // path as an unlit one.
    if (!IsLit() || !set.on) {
        if (!usable)
            return set.disabled;
        return mPressed ? set.pressed : mHovered ? set.highlighted : set.normal;
    }
    const Color on = *set.on;
    if (!usable)
        return on.WithAlpha(on.a * 0.4f);
    // Black and white borrow the alpha of `on`, so the blend shifts only the colour.
    if (mPressed)
        return Lerp(on, colors::Black.WithAlpha(on.a), 0.15f);
    return mHovered ? Lerp(on, colors::White.WithAlpha(on.a), 0.15f) : on;
}

} // namespace soma
