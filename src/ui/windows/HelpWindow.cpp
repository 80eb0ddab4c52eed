/*
 * Offers a button that plays the help video or, when there is no path for one, closes the window.
 */
#include "ui/windows/HelpWindow.h"

#include "ui/UIEventCode.h"
#include "ui/bars/UIGlobeVariable.h"

namespace soma {

void HelpWindow::InitView() {
    CommonUIBase::InitView();
    OnClick("Button_关闭", [this] { HideSelf(); });
    OnClick("Button_引导视频", &HelpWindow::PlayOrClose);
}

void HelpWindow::UpdateView(const Any& uiData) {
    CommonUIBase::UpdateView(uiData);
    // Kept as a copy, so that the caption and the later click go by the same path.
    mVideoPath = UIGlobeVariable::HelpVideoPath;
    SetText("Button_引导视频/Text", mVideoPath.empty() ? "确定" : "引导视频");
}

void HelpWindow::PlayOrClose() {
    if (mVideoPath.empty())
        HideSelf();
    else
        ShowWindow("VideoPlayerWindow", mVideoPath);
}

} // namespace soma
