#pragma once

#include "anatomy/panels/SystemToolBar.h"

namespace soma::anatomy {

/// The system tool bar while AR is on offer. In AR it has the way out and the way to the 3D view; in the 3D view the
/// usual tools and the way back.
class ARSystemToolBar : public SystemToolBar {
public:
    ARSystemToolBar();

    /// The AR button was pressed: true asks for AR. Without a handler the button does nothing.
    Action<bool> ARCameraAction;

    void OnUpdateButtonState(bool ar);
    /// Only in the 3D view.
    void SetTool(bool show) override;
    void ShowSimplePanel() { SlideNamePanel(true); }
    void HideSimplePanel() { SlideNamePanel(false); }

private:
    void SetUIHidden(bool hidden) override;
    void OnExit();
    void OnARButton();
    void OnARBtnState();
    void ShowButtonFace();

    bool mIsAR = false;
    Handle<SceneObject> mExit;
    Handle<SceneObject> mARButton;
};

} // namespace soma::anatomy
