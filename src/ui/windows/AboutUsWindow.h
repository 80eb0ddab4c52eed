#pragma once

#include "ui/views/CommonUIBase.h"

namespace soma {

/// Three tabs of text. The camera is locked while it is open.
class AboutUsWindow : public CommonUIBase {
public:
    AboutUsWindow() {
        UIDisType = {UIViewType::Popup, UIViewMode::Normal, UIPierceType::WithBg};
        closesOnEscape = true;
    }

    void InitView() override;
    void ShowView(const Action<>& action) override;
    void HideView(const Action<>& action) override;
    /// A window that is cleared away while open gives the camera back.
    void Dispose() override;

    /// Shows that tab's text, from its top. An unknown name changes nothing.
    void SetTextContentActive(std::string_view tab);

private:
    void HoldCamera(bool hold);

    bool mHoldsCamera = false;
};

} // namespace soma
