#pragma once

#include "ui/views/CommonUIBase.h"

namespace soma {

/// Explains the controls. Its main button plays `UIGlobeVariable::HelpVideoPath`, or without one closes the window.
class HelpWindow : public CommonUIBase {
public:
    HelpWindow() {
        UIDisType = {UIViewType::Popup, UIViewMode::Normal, UIPierceType::WithBg};
        closesOnEscape = true;
    }

    void InitView() override;
    void UpdateView(const Any& uiData) override;

private:
    void PlayOrClose();

    std::string mVideoPath;
};

} // namespace soma
