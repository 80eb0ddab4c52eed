#include "engine/canvas/controls/RecyclingList.h"

#include <algorithm>

#include "engine/canvas/layout/Layout.h"
#include "engine/core/Log.h"
#include "engine/scene/Template.h"

namespace soma {

void RecyclingList::SetSource(IListSource* source) {
    mSource = source;
    mNeedsReload = true;
}

void RecyclingList::Reload(float position) {
    mNeedsReload = false;
    for (const auto& [row, cell] : std::exchange(mCells, {}))
        Recycle(cell);
    Layout::Rebuild(Owner());
    Measure();
    SetScrollPosition(position * MaxOffset()[Axis()]);
}

void RecyclingList::Clear() {
    for (const auto& [row, cell] : std::exchange(mCells, {}))
        if (cell)
            cell->Owner().DestroyNow();
    if (mSpares)
        mSpares->DestroyNow();
    mRowStarts = {0};
    FitContent();
}

void RecyclingList::RefreshCells() {
    for (const auto& [row, cell] : auto(mCells))
        if (cell)
            cell->RefreshCellView();
}

ListCell* RecyclingList::TakeCell(const Template& original) {
    ListCell* spare = TakeSpare(original);
    return spare ? spare : Adopt(Instantiate(original, &Content()->Owner()), original);
}

ListCell* RecyclingList::TakeCell(ListCell& original) {
    ListCell* spare = TakeSpare(original);
    return spare ? spare : Adopt(Instantiate(original.Owner(), &Content()->Owner()), original);
}

std::vector<ListCell*> RecyclingList::Cells() const {
    std::vector<ListCell*> cells;
    for (const auto& [row, cell] : mCells)
        if (cell)
            cells.push_back(cell);
    return cells;
}

ListCell* RecyclingList::CellAt(int dataIndex) const {
    const auto found = mCells.find(dataIndex);
    return found != mCells.end() ? found->second.Get() : nullptr;
}

void RecyclingList::SetScrollPosition(float position) {
    SetOffset(Vec2(position));
}

void RecyclingList::Describe(Fields& fields) {
    ScrollView::Describe(fields);
    fields.Add("spacing", mSpacing);
    fields.Add("spares", mSpares);
}

void RecyclingList::Created() {
    ScrollView::Created();
    if (!Content())
        return;
    // A copy of a list comes with copies of the cells that were in sight.
    for (SceneObject* child : Content()->Owner().Children())
        if (const auto* cell = child->Get<ListCell>(); cell && child->IsActive() && cell->mOrigin == Life())
            child->DestroyNow();
}

void RecyclingList::ContentPlaced() {
    if (mNeedsReload)
        return Reload();
    if (!mSource || !Content())
        return;
    const auto rowAt = [&](float position) {
        return static_cast<int>(std::ranges::upper_bound(mRowStarts, position) - mRowStarts.begin()) - 1;
    };
    const int first = std::max(rowAt(ScrollPosition()), 0);
    const int last = rowAt(ScrollPosition() + VisibleLength());
    for (const auto& [row, cell] : auto(mCells))
        if (row < first || row > last) {
            mCells.erase(row);
            Recycle(cell);
        }
    for (int row = first; row <= last; ++row)
        if (!mCells.contains(row) && HasRow(row))
            ShowRow(row);
}

bool RecyclingList::HasRow(int row) {
    return row + 1 < std::ssize(mRowStarts) && mSource && row < mSource->GetNumberOfCells(*this);
}

void RecyclingList::Measure() {
    const int count = mSource ? mSource->GetNumberOfCells(*this) : 0;
    mRowStarts = {0};
    for (int row = 0; row < count; ++row)
        mRowStarts.push_back(mRowStarts.back() + std::max(mSource->GetCellViewSize(*this, row), 0.f) + mSpacing);
    FitContent();
}

void RecyclingList::FitContent() {
    if (Content() && IsVertical())
        Content()->SetHeight(TotalLength());
    else if (Content())
        Content()->SetWidth(TotalLength());
}

void RecyclingList::ShowRow(int row) {
    const float start = mRowStarts[row], end = mRowStarts[row + 1] - mSpacing;
    // Entered first, so that a source that throws is not asked again in every frame.
    mCells[row] = nullptr;
    ListCell* cell = mSource->GetCellView(*this, row);
    if (!cell)
        return;
    mCells[row] = cell;
    cell->mDataIndex = row;
    RectTransform& rect = RectTransform::Of(cell->Owner());
    if (IsVertical()) {
        rect.SetAnchors({0, 1}, {1, 1});
        rect.SetOffsets({0, -end}, {0, -start});
    } else {
        rect.SetAnchors({0, 0}, {0, 1});
        rect.SetOffsets({start, 0}, {end, 0});
    }
}

void RecyclingList::Recycle(ListCell* cell) {
    if (!cell)
        return;
    if (!mSpares) {
        mSpares = SceneObject::Create("Spare Cells", &Owner());
        mSpares->SetActive(false);
    }
    cell->mDataIndex = -1;
    cell->Owner().SetParent(mSpares, Keep::LocalPose);
}

ListCell* RecyclingList::TakeSpare(const Object& original) {
    if (!mSpares)
        return nullptr;
    for (SceneObject* spare : mSpares->Children())
        if (auto* cell = spare->Get<ListCell>(); cell && cell->mOrigin == original.GetLife()) {
            spare->SetParent(&Content()->Owner(), Keep::LocalPose);
            return cell;
        }
    return nullptr;
}

ListCell* RecyclingList::Adopt(SceneObject& copy, const Object& original) {
    auto* cell = copy.Get<ListCell>();
    if (!cell) {
        Log::Error("\"{}\" is no list cell", copy.Name());
        copy.DestroyNow();
        return nullptr;
    }
    cell->mOrigin = original.GetLife();
    copy.SetActive(true);
    return cell;
}

} // namespace soma
