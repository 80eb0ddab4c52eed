/*
 * Shows the toggles the current model has a use for and lets marks, hotpoints, menu and animation
 * take turns on screen. Toggle handlers drive the controller and the shared tree menu, while the
 * view model's callbacks set the toggles from outside. Marks and hotpoints exclude each other
 * through GiveWay, whose flag keeps the menu open during the change. Place runs on every update
 * and follows the system tool bar or the short canvas.
 */
#include "anatomy/panels/AnatomyToolBar.h"

#include <algorithm>

#include "anatomy/manager/AnatomyManager.h"
#include "anatomy/menu/ModelMenuMsgControl.h"
#include "anatomy/panels/ShortCanvas.h"
#include "ui/UIEventCode.h"

namespace soma::anatomy {
namespace {

enum class MenuRows { Entries, Hotpoints };

/// Without a receiver for its picks there is no menu.
void OpenMenu(MenuRows rows) {
    auto* receiver = SimpleContext::Get<IMenuListMsg>();
    const ModelShowerBase* model = AnatomyManager::Instance().CurrentModelControl();
    if (!receiver || !model)
        return;
    ModelMenuMsgControl& menu = ModelMenuMsgControl::Instance();
    if (rows == MenuRows::Entries)
        menu.SendMsgBy(menu.GetListByMExtension(model->ModelExtensionInfoList), receiver);
    else
        menu.SendMsgBy(model->TreeMenuDataList, receiver);
}

void CloseMenu() {
    HideWindow("MobileTreeMenuPanel");
}

} // namespace

void AnatomyToolBar::InitView() {
    mMarks = OnToggle("Toggle_标识", &AnatomyToolBar::OnMarkToggle);
    mHotpoints = OnToggle("Toggle_热点", &AnatomyToolBar::OnHotToggle);
    mMenu = OnClick("Button_目录", &AnatomyToolBar::OnMenuButton);
    mAnimation = OnToggle("Toggle_动画", &AnatomyToolBar::OnAnimToggle);

    mViewModel->LoadReset.Add(this, &AnatomyToolBar::OnReset);
    mViewModel->SetEnableMemuBtn.Add(this, &AnatomyToolBar::SetEnableMemuBtn);
    mViewModel->EnableAnim.AddListener(this, &AnatomyToolBar::OnEnableAnimButton);
    mViewModel->systemToolCount.AddListener(this, &AnatomyToolBar::OnToolBarPosChange);
    mViewModel->MarkUIBtnActive = {mMarks.Get(), &Toggle::SetOn};
    mViewModel->HotUIBtnActive = {mHotpoints.Get(), &Toggle::SetOn};
    mViewModel->AnimUIBtnActive = {mAnimation.Get(), &Toggle::SetOn};
    // The menu can open or close without this button, so the flag is corrected from outside;
    // otherwise the next click would go the wrong way.
    mViewModel->MenuUIBtnActive = {this, [this](bool open) { mIsMenuOpen = open; }};
    FollowModel();
    OnEnableAnimButton(false);
}

void AnatomyToolBar::FollowModel() {
    mViewModel->SetEnableHotpoint.Add(this, &AnatomyToolBar::OnEnableHotpintButton);
    mViewModel->SetEnableMarkpoint.Add(this, &AnatomyToolBar::OnEnableMarkpointButton);
}

void AnatomyToolBar::UpdateView(const Any& uiData) {
    Log::Info("========AnatomyToolBar.UpdateView");
    ViewerWindow::UpdateView(uiData);
    // FollowModel adds both subscriptions together, so an empty SetEnableHotpoint stands for both.
    // Without the test each view update would add the handlers again.
    if (!mViewModel->SetEnableHotpoint) {
        Log::Info("========AnatomyToolBar.UpdateView ok!==");
        FollowModel();
    }
    OnToolBarPosChange();
}

// The toggles go off before the base class freezes the window, so their handlers still take down
// the marks, the menu and the animation panel.
void AnatomyToolBar::FreezeView() {
    mMarks->SetOn(false);
    mHotpoints->SetOn(false);
    mAnimation->SetOn(false);
    ViewerWindow::FreezeView();
}

void AnatomyToolBar::OnMarkToggle(bool on) {
    if (on)
        GiveWay(*mHotpoints);
    mController->OnMarkPoint(on);
    if (on)
        OpenMenu(MenuRows::Entries);
    else if (!mIsGivingWay)
        CloseMenu();
}

void AnatomyToolBar::OnHotToggle(bool on) {
    if (on) {
        GiveWay(*mMarks);
        OpenMenu(MenuRows::Hotpoints);
    } else if (!mIsGivingWay) {
        CloseMenu();
    }
    // Comes after GiveWay for the same reason: the off call for the other kind has to be finished
    // before these marks appear.
    mController->OnHotPoint(on);
}

/// Only one kind of marks is shown at a time, so the other toggle goes off; the menu stays for the new kind.
void AnatomyToolBar::GiveWay(Toggle& other) {
    // The former value is put back rather than false, so a nested call can't end an outer one's
    // protection early.
    const bool wasGivingWay = std::exchange(mIsGivingWay, true);
    other.SetOn(false);
    mIsGivingWay = wasGivingWay;
}

void AnatomyToolBar::OnMenuButton() {
    mIsMenuOpen = !mIsMenuOpen;
    if (mIsMenuOpen)
        OpenMenu(MenuRows::Entries);
    else
        CloseMenu();
}

void AnatomyToolBar::OnAnimToggle(bool on) {
    if (on)
        return ShowWindow("AnimationPlayPanel");
    HideWindow("AnimationPlayPanel");
    CloseMenu();
}

void AnatomyToolBar::Offer(Toggle& toggle, bool has) {
    Log::Info("设置标识按钮可见性{}", ToText(has));
    // Switched off while still visible, so a model without such marks doesn't leave the old ones
    // or their menu behind.
    toggle.SetOn(false);
    ShowTool(toggle, has);
}

void AnatomyToolBar::ShowTool(Control& tool, bool show) {
    tool.Owner().SetActive(show);
    SceneObject& frame = *tool.Owner().Parent();
    // Read after the tool's own change: the frame goes when its last active child does, and
    // returns with the first.
    frame.SetActive(std::ranges::any_of(frame.Children(), &SceneObject::IsActive));
}

void AnatomyToolBar::OnToolBarPosChange() {
    const int count = mViewModel->systemToolCount.Value();
    Log::Info("===========system tool bar count:{}", count);
    Place();
}

void AnatomyToolBar::Place() {
    RectTransform& window = RectTransform::Of(*UIObject);
    SceneObject& frame = Child("Frame");
    const bool isShort = IsShortCanvas(*UIObject);
    // mTallPlace holds a value exactly while the short layout is in use, so the reshaping happens
    // only when the canvas changes between the two and the saved placements aren't overwritten by
    // the short ones.
    if (isShort != mTallPlace.has_value()) {
        if (isShort) {
            mTallPlace.emplace(window.GetPlacement(), RectTransform::Of(frame).GetPlacement());
            // The frame hangs from the window's corner, so the window only moves it.
            window.Reshape(Anchor::TopLeft, {0, 0}, std::nullopt, Insets{});
            RectTransform::Of(frame).Reshape(Anchor::TopLeft, {ScreenEdge, -SecondRowTop}, std::nullopt, std::nullopt);
        } else {
            // The window's half is read first, as the exchange on the next step empties
            // mTallPlace.
            window.SetPlacement(mTallPlace->first);
            RectTransform::Of(frame).SetPlacement(std::exchange(mTallPlace, std::nullopt)->second);
        }
        frame.Get<LayoutGroup>()->kind = isShort ? LayoutKind::Row : LayoutKind::Column;
    }
    // The short row has a fixed place and doesn't depend on the number of system tools.
    if (isShort)
        return;
    // One item height for each system tool: 3 tools of 60 put the window 180 below systemToolPos.
    const Vec2 below(0, -mViewModel->systemToolItemHeight * static_cast<float>(mViewModel->systemToolCount.Value()));
    window.SetAnchoredPosition(mViewModel->systemToolPos + below);
}

void AnatomyToolBar::OnReset() {
    UIObject->Get<ToggleGroup>()->SetAllOff();
    mMarks->SetOn(false);
    mAnimation->SetOn(false);
    mHotpoints->SetOn(false);
}

} // namespace soma::anatomy
