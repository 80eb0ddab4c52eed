#include "engine/canvas/controls/Slider.h"

namespace soma {

void Slider::SetRange(float min, float max) {
    mMin = min;
    mMax = max;
    SetValue(Value());
}

void Slider::Describe(Fields& fields) {
    Track::Describe(fields);
    fields.Add("min", mMin);
    fields.Add("max", mMax);
    fields.Add("whole-numbers", mWholeNumbers);
    fields.Add("fill", mFill);
}

float Slider::Clamped(float value) const {
    return std::clamp(mWholeNumbers ? std::round(value) : value, mMin, std::max(mMin, mMax));
}

void Slider::ShowValue() {
    const float fraction = mMax > mMin ? (Value() - mMin) / (mMax - mMin) : 0;
    Span(mFill, 0, fraction);
    Span(mHandle, fraction, fraction);
}

} // namespace soma
