#pragma once

#include "anatomy/panels/AnimationUIViewBase.h"
#include "anatomy/panels/IWindowTools.h"

namespace soma::anatomy {

/// The title bar of the review builds. Without registered window tools it can only quit.
class AnatomyTopBar : public AnimationUIViewBase {
public:
    AnatomyTopBar() : AnimationUIViewBase(UIViewType::Fixed) {}

    void InitView() override;
    void Update() override;

private:
    void DragWindow();
    void ToggleMaximized();
    void ShowWindowState(bool maximized);

    Handle<IWindowTools> mWinTools;
};

} // namespace soma::anatomy
