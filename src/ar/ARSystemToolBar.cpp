#include "ar/ARSystemToolBar.h"

#include "anatomy/manager/AnatomyManager.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"

namespace soma::anatomy {

ARSystemToolBar::ARSystemToolBar()
    : SystemToolBar("UI/ARSystemToolBar"), mExit(mBar->Find("Button_退出")), mARButton(mBar->Find("Button_AR")) {
    mExit->Get<Button>()->OnClick.Add(this, &ARSystemToolBar::OnExit);
    mARButton->Get<Button>()->OnClick.Add(this, &ARSystemToolBar::OnARButton);
    mViewModel->LoadModelCompleted.Add(this, &ARSystemToolBar::OnARBtnState);
}

void ARSystemToolBar::OnUpdateButtonState(bool ar) {
    mIsAR = ar;
    // First, as the switch shows the other controls when it goes off.
    ShowButtonFace();
    mExit->SetActive(ar);
    mPen->Owner().SetActive(!ar);
    mHideUI->Owner().SetActive(!ar);
    mARButton->SetActive(!ar || !AnatomyManager::Instance().currentBundleName().empty());
    PublishToolCount();
}

void ARSystemToolBar::SetTool(bool show) {
    if (mIsAR)
        return;
    SystemToolBar::SetTool(show);
}

void ARSystemToolBar::SetUIHidden(bool hidden) {
    mARButton->SetActive(!hidden);
    SystemToolBar::SetUIHidden(hidden);
}

void ARSystemToolBar::OnExit() {
    HideSimplePanel();
    mViewModel->AppQuit();
}

void ARSystemToolBar::OnARButton() {
    if (!ARCameraAction)
        return;
    mIsAR = !mIsAR;
    ARCameraAction(mIsAR);
    ShowButtonFace();
}

void ARSystemToolBar::OnARBtnState() {
    if (!mIsAR)
        return;
    mARButton->SetActive(true);
    PublishToolCount();
}

void ARSystemToolBar::ShowButtonFace() {
    mARButton->Find("Image_3D")->Get<Image>()->SetEnabled(mIsAR);
    mARButton->Find("Image_AR")->Get<Image>()->SetEnabled(!mIsAR);
    mARButton->GetInChildren<Text>()->text = mIsAR ? "3D" : "AR";
    if (mIsAR) {
        // The pen may have put the bar away, and the way out of AR is on it.
        mBar->SetActive(true);
        mHideUI->SetOn(false);
        HideSimplePanel();
    }
}

} // namespace soma::anatomy
