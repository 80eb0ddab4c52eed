#pragma once

#include "ui/views/UIViewBase.h"

namespace soma::anatomy {

/// The base of the anatomy viewer's windows, whose templates lie in "Anatomy/Windows".
class AnimationUIViewBase : public UIViewBase {
public:
    explicit AnimationUIViewBase(UIViewType type = UIViewType::Normal, UIPierceType pierce = UIPierceType::None) {
        UIPath = "Anatomy/Windows";
        UIDisType = {type, UIViewMode::Normal, pierce};
    }
};

} // namespace soma::anatomy
