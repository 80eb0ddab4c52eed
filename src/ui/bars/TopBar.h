#pragma once

#include "ui/bars/DynamicButton.h"
#include "ui/views/CommonUIBase.h"

namespace soma {

/// A caption and a row of buttons, both from `UIGlobeVariable` as it is at the first show.
class TopBar : public CommonUIBase {
public:
    TopBar() { UIDisType = {UIViewType::Fixed, UIViewMode::Normal, UIPierceType::None}; }

    void InitView() override;
    /// Empties `UIGlobeVariable::TopBarActions`.
    void Dispose() override;

    void SetModuleName();

private:
    DynamicButton<ButtonActionBase> mButtons;
};

} // namespace soma
