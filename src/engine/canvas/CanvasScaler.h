#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace soma {

enum class ScaleMode {
    /// A unit is as many pixels as the scale factor says.
    ConstantPixelSize,
    /// The canvas is never smaller than the reference resolution, and matches it along one axis.
    ScaleWithScreenSize
};

/// Decides how large the units of the screen canvas on its object are.
class CanvasScaler final : public Component {
public:
    ScaleMode Mode() const { return mMode; }
    void SetMode(ScaleMode mode);
    float ScaleFactor() const { return mFactor; }
    void SetScaleFactor(float factor);
    Vec2 ReferenceResolution() const { return mReference; }
    void SetReferenceResolution(Vec2 resolution);

    /// Pixels to a unit on a screen of that size.
    float FactorFor(Vec2 screen) const;

    void Describe(Fields& fields) override;

private:
    void Apply();

    ScaleMode mMode = ScaleMode::ConstantPixelSize;
    float mFactor = 1;
    Vec2 mReference{1920, 1200};
};

} // namespace soma
