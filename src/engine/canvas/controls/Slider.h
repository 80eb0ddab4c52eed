#pragma once

#include "engine/canvas/controls/Track.h"

namespace soma {

/// The value jumps to a press after the object's listeners have heard of that press.
class Slider : public Track {
public:
    /// Reports the value if the new range changes it.
    void SetRange(float min, float max);

    void Describe(Fields& fields) override;

private:
    float Clamped(float value) const override;
    float ValueAt(float fraction) const override { return Lerp(mMin, mMax, fraction); }
    void ShowValue() override;

    float mMin = 0;
    float mMax = 1;
    bool mWholeNumbers = false;
    Handle<RectTransform> mFill;
};

} // namespace soma
