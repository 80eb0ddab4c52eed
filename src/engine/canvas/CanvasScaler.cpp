/*
 * Holds the scale settings and has the canvas on the same object fitted anew when a setter changes
 * them.
 */
#include "engine/canvas/CanvasScaler.h"

#include "engine/canvas/Canvas.h"

namespace soma {

void CanvasScaler::SetMode(ScaleMode mode) {
    mMode = mode;
    Apply();
}

void CanvasScaler::SetScaleFactor(float factor) {
    if (std::exchange(mFactor, factor) != factor)
        Apply();
}

void CanvasScaler::SetReferenceResolution(Vec2 resolution) {
    mReference = resolution;
    Apply();
}

float CanvasScaler::FactorFor(Vec2 screen) const {
    constexpr float Least = 0.01f;
    const Vec2 ratio = screen / glm::max(mReference, 1.f);
    // With a reference of 1920 x 1200, a screen of 1920 x 1080 gives min(1, 0.9) = 0.9. Least
    // keeps the result above zero, because FitToScreen divides by it.
    return std::max(mMode == ScaleMode::ConstantPixelSize ? mFactor : std::min(ratio.x, ratio.y), Least);
}

void CanvasScaler::Describe(Fields& fields) {
    fields.Add("scale-mode", mMode);
    fields.Add("scale-factor", mFactor);
    fields.Add("reference", mReference);
}

void CanvasScaler::Apply() {
    if (auto* canvas = Owner().Get<Canvas>())
        canvas->FitToScreen();
}

} // namespace soma
