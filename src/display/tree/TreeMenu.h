#pragma once

#include "display/viewer/IShowObjectView.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/RecyclingList.h"
#include "framework/core/IDisposable.h"
#include "ui/tree/IModeData.h"

#include <map>

namespace soma {

/// One level of the part tree as a group of buttons, right below the button that opened it.
class TreeMenu : public Object, public virtual IDisposable {
public:
    using Records = std::vector<std::shared_ptr<IModeData>>;

    /// The inactive original of a group, with the originals "Button" and "Button_parent" in it. Set it first.
    static inline Handle<SceneObject> MenuPanel;

    /// `root` is the opener.
    TreeMenu(const Records& data, SceneObject& root);

    /// The open sub-menus, by part id.
    std::map<std::string, std::unique_ptr<TreeMenu>> dicMenuGroup;
    Handle<TreeMenu> parentMenuGroup;

    void UpdateLayout() const;
    /// With its sub-menus.
    void Destroy();
    void Dispose() override { Destroy(); }

private:
    Handle<SceneObject> mMenuGroup;
};

/// A button of a `TreeMenu`.
class TreeButton : public Component {
public:
    /// Activates the object.
    void OnInit(TreeMenu& menu, std::shared_ptr<IModeData> record, SceneObject& root);
    void OnClear() { Owner().Destroy(); }

private:
    void Enabled() override;
    void Disabled() override;
    SceneObject& Part(std::string_view name) const { return *Handle(Owner().FindDescendant(name)); }
    void SetBtnVisibleIcon(bool flag) { Part("Button_Visible_Icon").SetActive(flag); }
    void SetBtnCheckMark(bool flag) { Part("Button_Checkmark").SetActive(flag); }
    void ShowOpen(bool open);
    void Clicked();
    void ToggleVisible();

    Handle<TreeMenu> mMenu;
    std::shared_ptr<IModeData> mRecord;
    Handle<IShowObjectView> mView;
};

class TreeMenuView;

class ITreeButton {
public:
    virtual ~ITreeButton() = default;

    int Index = 0;

    virtual void OnInit(const IModeData& record, TreeMenuView& view) = 0;
    virtual void OnClear() = 0;
};

/// A level of the tree whose buttons lie in one flat panel, after `menuParent`.
class TreeMenuView {
public:
    static inline Handle<SceneObject> MenuPanel;

    explicit TreeMenuView(SceneObject& parent) : menuParent(parent) {}

    std::vector<Handle<ITreeButton>> TreeButonList;
    Handle<SceneObject> menuParent;

    void OnCreateMenus(const TreeMenu::Records& data, SceneObject& buttonTemplate);
    void ClearButtons();
};

/// A list cell that shows nothing.
class TreeMenuButton : public ListCell {
public:
    int Index = 0;
};

/// Reads the eye model's part tree, and logs how many top parts it has.
class TreeMenuContoller : public Component {
    void FirstFrame() override;
};

} // namespace soma
