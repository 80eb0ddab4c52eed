/*
 * Fills a row of the structure tree and ties it to its part's view through the ID. `SetData` can
 * run again on the same row, so it moves the subscription from the old view to the new. Clicks go
 * to `ShowObjectManager`; the eye's icon follows the view's `VisibleChanged`, not the click
 * itself.
 */
#include "display/tree/ModelTreeButtonView.h"

#include "display/viewer/ShowObjectManager.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/Strings.h"
#include "ui/tree/TreeMenuController.h"

namespace soma {

void ModelTreeButtonView::Created() {
    TreeButtonView::Created();
    btn_visible->OnClick.Add(this, &ModelTreeButtonView::ToggleVisible);
}

void ModelTreeButtonView::SetData(const std::shared_ptr<ITreeMenuData>& row) {
    TreeButtonView::SetData(row);
    Owner().SetName("Row_" + ID);
    if (Name.empty())
        Name = ID;
    const bool isParent = !TreeViewData->Data->ChildData.empty();
    levelIconOpen->SetActive(isParent && row->IsFold);
    levelIconClose->SetActive(isParent && !row->IsFold);
    // One ideographic space per level for a parent and two for a leaf: at level 2 that makes 2 and
    // 4, at level 0 none.
    const std::u32string indent(row->Level * (isParent ? 1 : 2), U'\u3000');
    Owner().GetInChildren<Text>()->text = strings::Encode(indent) + Name;

    // Has to happen before `mView` is replaced, or the former part would go on switching this
    // row's icon.
    if (mView)
        mView->VisibleChanged.RemoveAll(this);
    mView = ShowObjectManager::Instance().GetObjectView(ID);
    if (mView)
        mView->VisibleChanged.Add(this, &ModelTreeButtonView::SetVisibleIconState);
    // The event tells only of changes, so the present state is set here. A row without a view
    // shows as hidden.
    SetVisibleIconState(mView && mView->State());
}

void ModelTreeButtonView::ToggleVisible() {
    auto& manager = ShowObjectManager::Instance();
    mView && mView->State() ? manager.HideObjects({ID}) : manager.ShowObjects({ID});
}

void ModelTreeButtonView::RegistButtonEvent() {
    ShowObjectManager::Instance().SelectObject(ID);
    // The local copy keeps the rest of the method on the clicked row, even if changing the list
    // gives this cell other data.
    const auto row = TreeViewData;
    if (row->Data->ChildData.empty())
        return;
    TreeMenuController& rows = *row->TreeMenuController;
    const float scrolled = rows.scroller->ScrollPosition();
    row->IsFold = !row->IsFold;
    if (row->IsFold)
        row->HideChidren();
    else
        row->ChildrenMenuList = rows.InsertData(row->Data->ChildData, row->Index, row->Level + 1);
    rows.scroller->SetScrollPosition(scrolled);
}

void ModelTreeButtonView::Describe(Fields& fields) {
    fields.Add("levelIconOpen", levelIconOpen);
    fields.Add("levelIconClose", levelIconClose);
    fields.Add("btn_visible", btn_visible);
    fields.Add("btn_visible_icon", btn_visible_icon);
}

} // namespace soma
