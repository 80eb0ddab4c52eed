#pragma once

#include "shell/dev/DevScene.h"
#include "ui/views/VRUIAnimBaseView.h"

namespace soma {

/// `soma dev windows`: both bars, and a panel that opens each common window.
class WindowsScene : public DevScene {
public:
    Routine OpenScene() override;

private:
    void FillBars();
    void WireLauncher();
    void Ask();
    Routine PretendToLoad();
};

/// A window that stands in that scene.
class WorldNoteWindow : public VRUIAnimBaseView {
public:
    void InitView() override;
};

} // namespace soma
