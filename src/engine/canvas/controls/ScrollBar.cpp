#include "engine/canvas/controls/ScrollBar.h"

namespace soma {

void ScrollBar::SetHandleSize(float size) {
    mSize = std::isnan(size) ? 0 : Clamp01(size);
    ShowValue();
}

void ScrollBar::Describe(Fields& fields) {
    Track::Describe(fields);
    fields.Add("handle-size", mSize);
}

float ScrollBar::ValueAt(float fraction) const {
    return mSize < 1 ? (fraction - mSize / 2) / (1 - mSize) : Value();
}

void ScrollBar::ShowValue() {
    const float start = Value() * (1 - mSize);
    Span(mHandle, start, start + mSize);
}

} // namespace soma
