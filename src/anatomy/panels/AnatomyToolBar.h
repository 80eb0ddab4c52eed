#pragma once

#include "anatomy/panels/ViewerWindow.h"
#include "resources/tables/TreeMenuData.h"

namespace soma::anatomy {

/// Below the system tool bar: marks, hotpoints, the list of entries and animation, as far as the model has them.
class AnatomyToolBar : public ViewerWindow {
public:
    void InitView() override;
    void UpdateView(const Any& uiData) override;
    void FreezeView() override;
    void Update() override { Place(); }

private:
    void OnMarkToggle(bool on);
    void OnHotToggle(bool on);
    void OnMenuButton();
    void OnAnimToggle(bool on);
    void GiveWay(Toggle& other);

    void OnEnableMarkpointButton(bool has) { Offer(*mMarks, has); }
    void OnEnableHotpintButton(bool has) { Offer(*mHotpoints, has); }
    void OnEnableAnimButton(bool has) { ShowTool(*mAnimation, has); }
    void SetEnableMemuBtn(bool has) { ShowTool(*mMenu, has); }
    /// A toggle for marks starts off with each model.
    void Offer(Toggle& toggle, bool has);
    void ShowTool(Control& tool, bool show);
    void FollowModel();
    void OnToolBarPosChange();
    /// Under the system bar, or on a short canvas in a row under the model buttons.
    void Place();
    void OnReset();

    Handle<Toggle> mMarks;
    Handle<Toggle> mHotpoints;
    Handle<Button> mMenu;
    Handle<Toggle> mAnimation;
    /// The template's places of the window and its frame, kept while the short canvas's are taken.
    std::optional<std::pair<RectTransform::Placement, RectTransform::Placement>> mTallPlace;
    bool mIsMenuOpen = false;
    bool mIsGivingWay = false;
};

} // namespace soma::anatomy
