#pragma once

#include "anatomy/AnatomyViewModel.h"
#include "engine/animation/Tween.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Toggle.h"

namespace soma::anatomy {

/// The bar that stays when the UI is hidden: that switch, the pen, and the name that then slides in. It is no view of
/// the UI manager, and lasts until its owner disposes or drops it.
class SystemToolBar : public Object, public virtual IDisposable {
public:
    SystemToolBar();
    SystemToolBar(const SystemToolBar&) = delete;
    ~SystemToolBar() override { SystemToolBar::Dispose(); }

    void Show() { SetTool(true); }
    /// Shows or hides both controls.
    void SetTool(bool show);
    void Dispose() override;

private:
    /// Tells the anatomy tool bar where this one ends.
    void SetSystemToolBar(AnatomyViewModel& viewModel) const;
    void UpdatePanel(const std::shared_ptr<ModelInfomation>& info);
    void SetUIHidden(bool hidden);
    void OpenPen();

    Handle<SceneObject> mBar;
    Handle<Toggle> mHideUI;
    Handle<Button> mPen;
    Handle<SceneObject> mNamePanel;
    Tween mSlide;
};

} // namespace soma::anatomy
