/*
 * Builds the part tree as nested groups of buttons. Clicking a button with children makes another
 * `TreeMenu`, kept in the `dicMenuGroup` of the menu the button belongs to, so destroying a menu
 * takes along those opened from it. Buttons change parts through `ShowObjectManager` and follow
 * the part's view for their icons. `TreeMenuView` puts its buttons into one flat panel instead.
 */
#include "display/tree/TreeMenu.h"

#include "display/viewer/ShowObjectManager.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/text/Text.h"
#include "engine/scene/Template.h"
#include "resources/files/FileUtil.h"
#include "resources/files/PathUtil.h"

namespace soma {

namespace {

constexpr float Indent = 10;

/// The ids of the records and of all below them, deepest first.
void RecursionList(const TreeMenu::Records& records, const std::function<void(const std::string&)>& action) {
    for (const auto& record : records) {
        RecursionList(record->ChildData, action);
        action(record->ID);
    }
}

} // namespace

TreeMenu::TreeMenu(const Records& data, SceneObject& root) : mMenuGroup(Instantiate(*MenuPanel, root.Parent())) {
    for (const auto& record : data) {
        const Handle original = MenuPanel->FindDescendant(record->ChildData.empty() ? "Button" : "Button_parent");
        SceneObject& button = Instantiate(*original, mMenuGroup);
        button.SetName(record->ID);
        button.Add<TreeButton>().OnInit(*this, record, root);
    }
    // With the opener at place 3 the group goes to 4, ahead of the opener's next sibling.
    mMenuGroup->SetSiblingIndex(root.SiblingIndex() + 1);
    mMenuGroup->SetActive(true);
    UpdateLayout();
}

void TreeMenu::UpdateLayout() const {
    Layout::Rebuild(*mMenuGroup->Parent());
}

void TreeMenu::Destroy() {
    if (!mMenuGroup)
        return;
    // Sub-menus go first: their groups lie inside this one, and each rebuilds the layout there
    // while it is being destroyed.
    for (const auto& [id, menu] : std::exchange(dicMenuGroup, {}))
        menu->Destroy();
    // Switched off before the rebuild, so that the layout does not count a group that still exists
    // at this point.
    mMenuGroup->SetActive(false);
    UpdateLayout();
    mMenuGroup->Destroy();
}

void TreeButton::OnInit(TreeMenu& menu, std::shared_ptr<IModeData> record, SceneObject& root) {
    mMenu = menu;
    mRecord = std::move(record);
    mView = ShowObjectManager::Instance().GetObjectView(mRecord->ID);
    Owner().GetInChildren<Text>()->text = mRecord->Name.empty() ? mRecord->ID : mRecord->Name;
    if (SceneObject* opener = root.FindDescendant("Label")) {
        RectTransform& label = RectTransform::Of(Part("Label"));
        // Each level starts 10 further right than its opener: if the opener's label begins at 20,
        // this one begins at 30. The vertical offsets stay as they were.
        label.SetOffsets({RectTransform::Of(*opener).OffsetMin().x + Indent, label.OffsetMin().y},
                         {0, label.OffsetMax().y});
    }
    // Comes last, because `Enabled` subscribes to `mView` and reads its state, so the view has to
    // be set by then.
    Owner().SetActive(true);
}

void TreeButton::Enabled() {
    Owner().Get<Button>()->OnClick.Add(this, &TreeButton::Clicked);
    Part("Button_Visible").Get<Button>()->OnClick.Add(this, &TreeButton::ToggleVisible);
    if (!mView)
        return;
    mView->VisibleChanged.Add(this, &TreeButton::SetBtnVisibleIcon);
    mView->SelectedChanged.Add(this, &TreeButton::SetBtnCheckMark);
    SetBtnVisibleIcon(mView->State());
    SetBtnCheckMark(mView->SelectState());
}

void TreeButton::Disabled() {
    // Inactive buttons are included, since a listener left on one would be added a second time by
    // the next `Enabled`.
    for (Button* button : Owner().GetAllInChildren<Button>(Search::InactiveToo))
        button->OnClick.RemoveAll(this);
    if (!mView)
        return;
    mView->VisibleChanged.RemoveAll(this);
    mView->SelectedChanged.RemoveAll(this);
}

void TreeButton::ShowOpen(bool open) {
    Part("Icon_Open").SetActive(!open);
    Part("Icon_Fold").SetActive(open);
}

// An unopened part is selected, and its children, if any, unfold below it. For an open one the
// first click only takes the highlight away; once it is no longer selected, a click closes its
// sub-menu and drops the selection. A part without children opens nothing, so a click on it
// selects.
void TreeButton::Clicked() {
    auto& manager = ShowObjectManager::Instance();
    auto& open = mMenu->dicMenuGroup;
    if (!open.contains(mRecord->ID)) {
        if (!mRecord->ChildData.empty()) {
            open[mRecord->ID] = std::make_unique<TreeMenu>(mRecord->ChildData, Owner());
            open[mRecord->ID]->parentMenuGroup = mMenu;
            ShowOpen(true);
        }
        manager.SelectObject(mRecord->ID);
    } else if (mView && mView->SelectState()) {
        mView->DisplayNormal();
    } else {
        // The extracted node owns the menu until this statement ends, so the menu has left the map
        // but is still alive while `Destroy` runs.
        open.extract(mRecord->ID).mapped()->Destroy();
        ShowOpen(false);
        manager.UnSelectObject();
    }
}

// Each part gets a manager call of its own. For a part P with the children A and B, hiding goes A,
// B, P and showing goes P, A, B.
void TreeButton::ToggleVisible() {
    auto& manager = ShowObjectManager::Instance();
    if (Part("Button_Visible_Icon").IsActive()) {
        RecursionList({mRecord}, [&](const std::string& id) { manager.HideObjects({id}); });
    } else {
        manager.ShowObjects({mRecord->ID});
        RecursionList(mRecord->ChildData, [&](const std::string& id) { manager.ShowObjects({id}); });
    }
}

void TreeMenuView::OnCreateMenus(const TreeMenu::Records& data, SceneObject& buttonTemplate) {
    // Counting up from the parent's place keeps the records in order: with `menuParent` at 4, the
    // buttons go to 5, 6 and so on.
    for (int place = menuParent->SiblingIndex(); const auto& record : data) {
        SceneObject& button = Instantiate(buttonTemplate, MenuPanel);
        button.SetName(record->ID);
        button.SetSiblingIndex(++place);
        button.SetActive(true);
    }
}

void TreeMenuView::ClearButtons() {
    for (ITreeButton* button : TreeButonList)
        if (button)
            button->OnClear();
}

void TreeMenuContoller::FirstFrame() {
    const std::string path = PathUtil::FromStreamingAssets("EyeModel/ModelInfo.json");
    // An unreadable file reaches the parser as empty text, which is not valid JSON, so it is
    // logged as an error with its path.
    if (const auto model = FromJson<ModelData>(FileUtil::ReadFile(path).value_or("")))
        Log::Info("{}", model->ChildData.size());
    else
        Log::Error("{}: {}", path, model.error());
}

} // namespace soma
