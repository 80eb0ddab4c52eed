#pragma once

#include "engine/canvas/controls/Track.h"

namespace soma {

/// Its value runs from 0 to 1; in an upright bar 1 is the top. At value 0 it also serves as a progress bar.
class ScrollBar : public Track {
public:
    /// The share of the bar that the handle covers, 0 to 1.
    float HandleSize() const { return mSize; }
    void SetHandleSize(float size);

    void Describe(Fields& fields) override;

private:
    float Clamped(float value) const override { return Clamp01(value); }
    float ValueAt(float fraction) const override;
    void ShowValue() override;

    float mSize = 0.2f;
};

} // namespace soma
