/*
 * Keeps a set of the running highlighters and works out an outline's strength on demand from the
 * moment its last fade began. On and Off both go through Fade, which records that moment, and
 * CurrentColor turns the strength into alpha.
 */
#include "engine/render/Highlighter.h"

#include "engine/core/Clock.h"
#include "engine/core/Fields.h"
#include "engine/core/OrderedSet.h"

namespace soma {
namespace {

OrderedSet<Highlighter> running;

} // namespace

const std::vector<Highlighter*>& Highlighter::All() {
    return running.Items();
}

void Highlighter::On(Color color, float fadeSeconds) {
    mColor = color;
    Fade(true, fadeSeconds);
}

void Highlighter::Off(float fadeSeconds) {
    Fade(false, fadeSeconds);
}

void Highlighter::Fade(bool on, float seconds) {
    // Asking again on every frame must not keep the fade from ending.
    if (on == mOn && seconds > 0)
        return;
    // This comes before the other assignments because Strength reads the fields they change: an
    // outline switched off at 0.4 then fades from 0.4, not from 1.
    mFadeFrom = Strength();
    mOn = on;
    mFadeSeconds = seconds;
    mFadeStart = Clock::UnscaledTime();
}

float Highlighter::Strength() const {
    const double progress = mFadeSeconds > 0 ? (Clock::UnscaledTime() - mFadeStart) / mFadeSeconds : 1;
    return Lerp(mFadeFrom, mOn ? 1.f : 0.f, static_cast<float>(progress));
}

Color Highlighter::CurrentColor() const {
    return mColor.WithAlpha(mColor.a * Strength());
}

void Highlighter::Describe(Fields& fields) {
    fields.Add("outlineColor", mColor);
    fields.Add("outlined", mOn);
}

void Highlighter::Enabled() {
    running.Add(this);
}

void Highlighter::Disabled() {
    running.Remove(this);
}

} // namespace soma
