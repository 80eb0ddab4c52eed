#pragma once

#include "ui/bars/ButtonAction.h"
#include "ui/views/CommonUIBase.h"

namespace soma {

/// A column of buttons in a big and a small form, from `UIGlobeVariable::RightButtonActions` as it is at the first
/// show, with one panel of child buttons at a time. A button's own `Image` is disabled; enable it to light the button.
/// On a screen too short for one column the buttons fold into as many columns as keep the bar whole.
class RightToolBar : public CommonUIBase {
public:
    RightToolBar() { UIDisType = {UIViewType::Fixed, UIViewMode::Normal, UIPierceType::None}; }

    void InitView() override;
    void Update() override;
    void Dispose() override;

    void ChangeToSmallBar(bool small);
    void CreateButtonList(const SharedList<ButtonAction>& buttons);
    /// `offset` is in pixels, from the button.
    void ShowChildPanel(ButtonAction& record, const SceneObject& button, Vec3 offset);
    void CreateChildButtons(const SharedList<ButtonAction>& buttons, Vec3 position);
    void HideChildPanel();
    void ClearChildButtons();
    /// An active copy, behind the earlier ones.
    static SceneObject& CreateButton(SceneObject& original);

private:
    SceneObject& CreateButton(std::string_view original, const ButtonAction& record) const;
    void AddButton(const SharedList<ButtonAction>& buttons, std::size_t index);
    /// Lays the shown form of the bar in enough columns for its view's height.
    void Fold(SceneObject& column, std::string_view button, std::string_view line) const;

    SharedList<ButtonAction> mButtonActions;
    Handle<SceneObject> mChildPanel;
    std::vector<Handle<SceneObject>> mChildButtons;
};

} // namespace soma
