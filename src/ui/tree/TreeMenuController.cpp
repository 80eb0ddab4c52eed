#include "ui/tree/TreeMenuController.h"

#include "ui/tree/TreeButtonView.h"

namespace soma {

void TreeMenuController::OnInit(std::shared_ptr<const Template> cellViewPrefab, RecyclingList& list) {
    Clear();
    mCellViewPrefab = std::move(cellViewPrefab);
    scroller = list;
    list.SetSource(this);
}

void TreeMenuController::RemoveData(const TreeRows& rows) {
    for (const auto& row : rows)
        mData.Remove(row);
    ReLoad();
}

void TreeMenuController::ReLoad() {
    for (int i = 0; i < mData.Count; ++i)
        mData[i]->Index = i;
    scroller->Clear();
    scroller->Reload();
}

ListCell* TreeMenuController::GetCellView(RecyclingList& list, int dataIndex) {
    ListCell* cell = mCellViewPrefab ? list.TakeCell(*mCellViewPrefab) : nullptr;
    if (auto* view = dynamic_cast<ITreeButtonView*>(cell)) {
        view->SetData(mData[dataIndex]);
        return cell;
    }
    if (cell)
        cell->Owner().DestroyNow();
    return nullptr;
}

} // namespace soma
