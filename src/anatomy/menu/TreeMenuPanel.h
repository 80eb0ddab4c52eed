#pragma once

#include "anatomy/AnatomyViewModel.h"
#include "anatomy/menu/TreeMenuController.h"
#include "anatomy/panels/AnimationUIViewBase.h"
#include "engine/animation/Tween.h"

namespace soma::anatomy {

/// The tree menu's window. It slides up from below the screen to stand on the information panel, or on the bottom of a
/// wide screen that would not have room for it there, and keeps under the bars at the top.
class TreeMenuPanel : public AnimationUIViewBase {
public:
    TreeMenuPanel();

    void InitView() override;
    /// Slides in and empties the menu. The data may be a `TreeMenuDataList`, which `ShowView` then loads.
    void UpdateView(const Any& data) override;
    void ShowView(const Action<>& action) override;
    void HideView(const Action<>& action) override;
    void Dispose() override;
    /// Keeps the shown menu in the room that the windows round it leave.
    void Update() override;

    void Show();
    /// Also switches off the tool bar's toggles.
    void Hide();
    /// Leaves the toggles as they are.
    void SlideOut();

private:
    /// Its middle while it is shown, after it has taken the height that fits.
    float Fit();
    void SlideTo(float y, float seconds);
    void FollowInfoPanel();

    Handle<AnatomyViewModel> anatomyViewModel;
    std::shared_ptr<TreeMenuController> treeMenuController;
    std::shared_ptr<TreeMenuDataList> menuDataList;
    Tween mSlide;
    /// As the template has it, which is also the most it takes.
    float mFullHeight = 0;
};

/// Stays active when it is hidden, so that it can slide off the screen and back.
class MobileTreeMenuPanel : public TreeMenuPanel {
public:
    static constexpr const char* Name = "MobileTreeMenuPanel";

    void HideView(const Action<>& action) override {
        Hide();
        action();
    }
};

} // namespace soma::anatomy
