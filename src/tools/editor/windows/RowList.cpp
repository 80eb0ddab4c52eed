#include "tools/editor/windows/RowList.h"

namespace soma {

void RowList::Attach(SceneObject& listView, std::string_view rowName, std::function<int()> count, Fill fill) {
    mList = listView.Get<RecyclingList>();
    mRow = Handle(listView.FindDescendant(rowName))->Get<ListCell>();
    mCount = std::move(count);
    mFill = std::move(fill);
    mList->SetSource(this);
}

void RowList::Reveal(int index) {
    mToReveal = index;
    Invalidate();
}

void RowList::Update() {
    if (!mList->Owner().IsActiveInHierarchy() || !std::exchange(mIsStale, false))
        return;
    float position = mList->ScrollPosition();
    mList->Reload();
    if (const auto index = std::exchange(mToReveal, {})) {
        const float top = static_cast<float>(*index) * RowHeight;
        position = std::min(std::max(position, top + RowHeight - mList->VisibleLength()), top);
    }
    mList->SetScrollPosition(position);
}

ListCell* RowList::GetCellView(RecyclingList& list, int dataIndex) {
    ListCell* cell = list.TakeCell(*mRow);
    mFill(cell->Owner(), dataIndex);
    return cell;
}

} // namespace soma
