/*
 * Keeps the visible part of the tree as one flat list, in which a row's unfolded children follow
 * it directly, one level deeper. Unfolding inserts cells and folding erases them; after either,
 * `Reload` renumbers the cells and refreshes the view. `Pick` handles a click on a row and
 * `Reveal` a selection from outside, and both set marks through `Mark`.
 */
#include "anatomy/menu/TreeMenuController.h"

#include "anatomy/manager/ShownModel.h"
#include "anatomy/menu/ModelMenuMsgControl.h"
#include "anatomy/menu/TreeMenuButtonView.h"
#include "framework/binding/ViewModelBinder.h"

namespace soma::anatomy {

TreeMenuController::TreeMenuController(RecyclingList& list, std::shared_ptr<Template> cellView)
    : scroller(list), CellViewPrefab(std::move(cellView)) {
    list.SetSource(this);
}

void TreeMenuController::LoadData(const std::vector<std::shared_ptr<TreeMenuData>>& rows) {
    Insert(menuCellList.size(), 1, rows);
    Reload(0);
}

// Relies on `cell.Index` being current, so a change to the list has to be followed by `Reload`.
void TreeMenuController::InsertData(TreeMenuCell& cell) {
    Log::Info("{}{}", cell.IsFold ? "添加的ID：" : "删除的ID：", cell.treeMenuData->Id);
    if (cell.IsFold)
        Insert(cell.Index + 1, cell.Level + 1, cell.treeMenuData->Child);
    else
        RemoveData(cell);
    cell.IsFold = !cell.IsFold;
    Reload(scroller->ScrollPosition());
}

// Null rows are left out. The cells are new, hence folded and unmarked: marks on children do not
// survive folding their parent.
void TreeMenuController::Insert(std::size_t place, int level, const std::vector<std::shared_ptr<TreeMenuData>>& rows) {
    std::vector<Cell> cells;
    for (const auto& row : rows)
        if (row)
            cells.push_back(std::make_shared<TreeMenuCell>(level, row));
    menuCellList.insert(menuCellList.begin() + place, cells.begin(), cells.end());
}

void TreeMenuController::RemoveData(const TreeMenuCell& parent) {
    const auto first = menuCellList.begin() + parent.Index + 1;
    // The first cell at the parent's level or above ends its subtree. With levels 1, 2, 3, 2, 1,
    // folding the first row erases the next three, including the grandchild.
    const auto isOutside = [&](const Cell& cell) { return cell->Level <= parent.Level; };
    menuCellList.erase(first, std::find_if(first, menuCellList.end(), isOutside));
}

void TreeMenuController::Reload(float scrollPosition) {
    for (int index = 0; const Cell& cell : menuCellList)
        cell->Index = index++;
    if (!scroller)
        return;
    scroller->Reload();
    // Comes after the list's own reload, since the limit depends on the new length. With a total
    // of 600 and 400 visible, a wish for 480 becomes 200; a list shorter than the view gives 0.
    scroller->SetScrollPosition(
        std::min(scrollPosition, std::max(scroller->TotalLength() - scroller->VisibleLength(), 0.f)));
}

TreeMenuController::Cell TreeMenuController::GetData(int index) const {
    return index >= 0 && index < std::ssize(menuCellList) ? menuCellList[index] : nullptr;
}

void TreeMenuController::Clear() {
    Log::Info("清空");
    menuCellList.clear();
    Reload(0);
}

void TreeMenuController::Dispose() {
    // Done while `scroller` is still set, so that the list reloads without rows before it is let
    // go.
    Clear();
    scroller = nullptr;
    ButtonClickEvent = {};
}

// `cell` is held by value, which keeps the row alive for the last step even if a handler clears
// the menu.
void TreeMenuController::Pick(Cell cell) {
    const TreeMenuData& row = *cell->treeMenuData;
    if (!row.Child.empty())
        return InsertData(*cell);
    const bool isText = row.Type == "WORD";
    // Taken before `Mark`, which may reset the marks of all rows.
    const bool marked = !cell->IsMarked;
    if (isText)
        Mark(*cell, marked);
    ButtonClickEvent(cell);
    if (isText)
        ModelMenuMsgControl::Instance().SetModelState(row.Id, marked);
}

void TreeMenuController::Reveal(const std::string& id, bool marked) {
    // Searches only the rows in the list, so a child of a folded row is not found.
    const auto found = std::ranges::find(menuCellList, id, [](const Cell& cell) { return cell->treeMenuData->Id; });
    if (id.empty() || found == menuCellList.end()) {
        if (IsMultiSelect())
            ClearButtonSelect();
        return;
    }
    Log::Info("==滚动到：{}", id);
    Reload(static_cast<float>((*found)->Index) * RowHeight);
    Mark(**found, marked);
}

void TreeMenuController::Mark(TreeMenuCell& cell, bool marked) {
    // The old marks go first; the other way round, the new one would be wiped as well.
    if (IsMultiSelect())
        ClearButtonSelect();
    cell.IsMarked = marked;
    scroller->RefreshCells();
}

void TreeMenuController::ClearButtonSelect() {
    for (const Cell& cell : menuCellList)
        cell->IsMarked = false;
    if (scroller)
        scroller->RefreshCells();
}

bool TreeMenuController::IsMultiSelect() {
    return !ViewModelBinder::Add<AnatomyViewModel>().RightMultiBtnActive.Value();
}

void TreeMenuController::ClickObjectToOtherState(const Any& object, bool op) {
    // An empty value stands for a click on nothing and removes all marks, in either mode.
    if (!object)
        return ClearButtonSelect();
    const SceneObject* clicked = object.Get<SceneObject>();
    const ModelShowerBase* model = ShownModel();
    if (!clicked || !model || !model->ModelRealtaionInfoList)
        return;
    Log::Info("==点击对象：{}", clicked->Name());
    // An object without a relation gives an empty id, which `Reveal` treats as not found.
    ModelMenuMsgControl::GetIDByClickModel(model->ModelRealtaionInfoList->GetResumeID(clicked->Name()).value_or(""),
                                           op);
}

ListCell* TreeMenuController::GetCellView(RecyclingList& list, int dataIndex) {
    auto* view = dynamic_cast<TreeMenuButtonView*>(list.TakeCell(*CellViewPrefab));
    if (view) {
        view->Owner().SetName(fmt::format("Cell {}", dataIndex));
        view->controller = this;
        // `dataIndex` is not checked: it has to lie within the count last given by
        // `GetNumberOfCells`, which comes from the same vector.
        view->SetData(menuCellList[dataIndex]);
    }
    return view;
}

} // namespace soma::anatomy
