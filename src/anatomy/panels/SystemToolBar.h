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
    SystemToolBar() : SystemToolBar("UI/SystemToolBar") {}
    SystemToolBar(const SystemToolBar&) = delete;
    ~SystemToolBar() override { SystemToolBar::Dispose(); }

    void Show() { SetTool(true); }
    /// Shows or hides its controls.
    virtual void SetTool(bool show);
    void Dispose() override;

protected:
    /// From another template that has the two controls.
    explicit SystemToolBar(std::string_view templatePath);

    virtual void SetUIHidden(bool hidden);
    void SlideNamePanel(bool intoSight);
    /// Tells the anatomy tool bar where this one ends.
    void PublishToolCount() const;

    Handle<AnatomyViewModel> mViewModel;
    Handle<SceneObject> mBar;
    Handle<Toggle> mHideUI;
    Handle<Button> mPen;

private:
    void UpdatePanel(const std::shared_ptr<ModelInfomation>& info);
    void OpenPen();

    Handle<SceneObject> mNamePanel;
    Tween mSlide;
};

} // namespace soma::anatomy
