/*
 * Shows the name, text and media of the chosen part or label and turns the toggles into calls on
 * the manager. UpdateView takes in the selection and SetInfo fills mDetail, which the media
 * buttons read when they are clicked. Handlers that change the part act first and call ShowState
 * afterwards, which sets the toggles silently so that no handler runs again.
 */
#include "display/windows/SelectedObjectWindow.h"

#include "display/labels/SignLabels.h"
#include "display/viewer/ShowObjectManager.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/text/Text.h"
#include "media/audio/AudioManager.h"
#include "ui/UIEventCode.h"

namespace soma {

namespace {

ShowObjectManager& Manager() {
    return ShowObjectManager::Instance();
}

} // namespace

void SelectedObjectWindow::InitView() {
    ObjectShowerUIBase::InitView();
    BindMedia();
    BindToggles();
    FoldInfoPanel();
    ShowState(false, false);
    // A view's OnReset also hides its sign label, so the label toggle is cleared here, unlike
    // after showing all.
    Manager().ResetAction.Add(this, [this] {
        ShowState(false, false);
        Child<Toggle>("Toggle_标注").SetOnSilently(false);
    });
    Manager().ShowAllAction.Add(this, [this] { ShowState(false, false); });
}

void SelectedObjectWindow::BindMedia() {
    OnClick("Button_语音", [this] { AudioManager::Instance().PlaySound(mDetail.EnAudio); });
    OnClick("Button_视频", [this] { ShowWindow("VideoPlayerWindow", mDetail.Video); });
    OnClick("Button_图片", [this] {
        if (mDetail.Images.size() == 1)
            ShowWindow("ImagePreviewPage", mDetail.Images.front());
    });
}

void SelectedObjectWindow::BindToggles() {
    OnToggle("Toggle_隐藏", &SelectedObjectWindow::SetVisible);
    OnToggle("Toggle_透明", &SelectedObjectWindow::SetTranspanretState);
    OnToggle("Toggle_选择其他", [this] {
        Manager().SelectReverse();
        ShowState(false, false);
    });
    OnToggle("Toggle_隐藏其他", [this] {
        Manager().HideOther();
        // The handler ignores the toggle's value, so it works as a button and is put back to off
        // after each click.
        Child<Toggle>("Toggle_隐藏其他").SetOnSilently(false);
    });
    OnToggle("Toggle_标注",
             [this](bool on) { on ? mCurrentObjectView->ShowSignLabel() : mCurrentObjectView->HideSignLabel(); });
    OnToggle("Toggle_信息", [this](bool on) { on ? OpenInfoPanel() : FoldInfoPanel(); });
}

void SelectedObjectWindow::UpdateView(const Any& uiData) {
    ObjectShowerUIBase::UpdateView(uiData);
    auto* part = uiData.Get<IShowObjectView>();
    const auto* label = uiData.Get<ISignLabel>();
    // Data of neither kind leaves the window's content unchanged.
    if (!part && !label)
        return;
    mCurrentObjectView = part;
    // Handlers among these use mCurrentObjectView, which is null for a label. The information
    // toggle stays usable because it needs no part.
    for (const char* toggle : {"Toggle_隐藏", "Toggle_透明", "Toggle_选择其他", "Toggle_隐藏其他", "Toggle_标注"})
        Child<Toggle>(toggle).SetInteractable(part != nullptr);
    SetInfo(part ? part->ID : label->ID);
    if (part) {
        ShowState(!part->State(), part->TransparentState());
        Child<Toggle>("Toggle_标注").SetOnSilently(part->SignLabelState());
    }
}

void SelectedObjectWindow::SetInfo(const std::string& infoID) {
    if (infoID.empty()) {
        Log::Warning("信息ID为空");
        return SetText("ContentText", "信息ID为空！");
    }
    if (const ModelInfo* detail = Manager().GetModelDetailInfoData(infoID)) {
        mDetail = *detail;
        SetText("NameText", detail->Name.empty() ? infoID : detail->Name);
    } else {
        // Emptied so that the media of the previous part cannot be played; the code below then
        // shows the placeholder text and disables the media buttons.
        mDetail = {};
        const ModelData* part = Manager().GetModeData(infoID);
        SetText("NameText", part ? part->Name : "");
    }
    SetText("NameEnText", "");
    SetText("ContentText", mDetail.Info.empty() ? "信息为空！" : mDetail.Info);
    Child<Button>("Button_语音").SetInteractable(!mDetail.EnAudio.empty());
    Child<Button>("Button_视频").SetInteractable(!mDetail.Video.empty());
    Child<Button>("Button_图片").SetInteractable(!mDetail.Images.empty());
}

void SelectedObjectWindow::SetVisible(bool hidden) {
    // X-ray ends before the part is hidden or shown, which is why ShowState gets false for it
    // below.
    Manager().SetNoTransparent();
    hidden ? Manager().HideObjects({mCurrentObjectView->ID}) : Manager().ShowObjects({mCurrentObjectView->ID});
    ShowState(hidden, false);
    // Hiding a part also removes its sign label, so the toggle is read back from the part.
    Child<Toggle>("Toggle_标注").SetOnSilently(mCurrentObjectView->SignLabelState());
}

void SelectedObjectWindow::SetTranspanretState(bool xray) {
    xray ? Manager().SetTransparent() : Manager().SetNoTransparent();
    Manager().ShowSelectObjects();
    // Read from the part after both calls, so the toggles show its resulting state, not the
    // requested one.
    ShowState(!mCurrentObjectView->IsDrawn(), mCurrentObjectView->TransparentState());
}

// The captions name what the next click does: a hidden part offers 显 示 (show), an X-rayed one 恢 复
// (restore).
void SelectedObjectWindow::ShowState(bool hidden, bool xray) {
    Child<Toggle>("Toggle_隐藏").SetOnSilently(hidden);
    Child<Toggle>("Toggle_透明").SetOnSilently(xray);
    Child<Toggle>("Toggle_选择其他").SetOnSilently(false);
    SetText("Toggle_隐藏", hidden ? "显 示" : "隐 藏");
    SetText("Toggle_透明", xray ? "恢 复" : "透 明");
}

void SelectedObjectWindow::SetHeights(float info, float window) {
    // A height of 0 stands for folded: folding passes 0 and 170, opening 256.6 and 404.
    Child("InfoBg").SetActive(info > 0);
    RectTransform::Of(Child("InfoBg")).SetExtent({InfoBgWidth, info});
    RectTransform::Of(*UIObject).SetExtent({BgWidth, window});
}

} // namespace soma
