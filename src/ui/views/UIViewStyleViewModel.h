/*
 * Holds the shared look of windows and buttons as bindable colours and text sizes, and lists them
 * by name in Describe.
 */
#pragma once

#include "framework/binding/ViewModelBase.h"

namespace soma {

class UIViewStyleViewModel : public ViewModelBase {
public:
    BindableProperty<Color> WindowBgColor, BarBgColor;
    BindableProperty<Color> ButtonNormalColor, ButtonHorverColor, ButtonPressColor;
    // These sizes stand until others are set. Normal, at 18, lies between small at 13 and middle
    // at 20.
    BindableProperty<int> ButtonTextBigSize{30}, ButtonTextMiddleSize{20};
    BindableProperty<int> ButtonTextSmallSize{13}, ButtonTextNormalSize{18};

    // A new property needs a line here to be listed.
    void Describe(Fields& fields) override {
        fields.Add("WindowBgColor", WindowBgColor);
        fields.Add("BarBgColor", BarBgColor);
        fields.Add("ButtonNormalColor", ButtonNormalColor);
        fields.Add("ButtonHorverColor", ButtonHorverColor);
        fields.Add("ButtonPressColor", ButtonPressColor);
        fields.Add("ButtonTextBigSize", ButtonTextBigSize);
        fields.Add("ButtonTextMiddleSize", ButtonTextMiddleSize);
        fields.Add("ButtonTextSmallSize", ButtonTextSmallSize);
        fields.Add("ButtonTextNormalSize", ButtonTextNormalSize);
    }
};

} // namespace soma
