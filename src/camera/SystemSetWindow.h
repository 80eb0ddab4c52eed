#pragma once

#include "ui/views/CommonUIBase.h"

namespace soma {

/// The settings box: each of its toggles gives the current camera the colour of its target graphic as background. It
/// is a common window, and lives here because it needs the camera registry.
class SystemSetWindow : public CommonUIBase {
public:
    SystemSetWindow() {
        UIDisType = {UIViewType::Popup, UIViewMode::Normal, UIPierceType::WithBg};
        closesOnEscape = true;
    }

    void InitView() override;
};

} // namespace soma
