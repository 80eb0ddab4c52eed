#pragma once

#include "engine/canvas/controls/RecyclingList.h"
#include "framework/collections/SimpleList.h"
#include "ui/tree/TreeMenuData.h"

namespace soma {

/// Holds the visible rows of a tree and feeds them to a recycling list. A cell unfolds its row with
///
///     row.IsFold = false;
///     row.ChildrenMenuList = row.TreeMenuController->InsertData(row.Data->ChildData, row.Index, row.Level + 1);
class TreeMenuController : public Object, public IListSource {
public:
    static constexpr float RowHeight = 40;

    Handle<RecyclingList> scroller;

    /// The top object of `cellViewPrefab` has a cell that is an `ITreeButtonView`.
    void OnInit(std::shared_ptr<const Template> cellViewPrefab, RecyclingList& list);

    /// Appends rows of the top level.
    template <class Row = TreeCellMenuData, class T>
    void LoadData(const std::vector<std::shared_ptr<T>>& items) {
        InsertData<Row>(items, mData.Count - 1, 0);
    }
    /// Inserts rows after the one at `index`, and gives them.
    template <class Row = TreeCellMenuData, class T>
    TreeRows InsertData(const std::vector<std::shared_ptr<T>>& items, int index, int level) {
        TreeRows rows;
        for (const auto& item : items) {
            const auto row = std::make_shared<Row>();
            row->TreeMenuController = this;
            row->Level = level;
            row->Data = item;
            mData.Insert(++index, row);
            rows.push_back(row);
        }
        ReLoad();
        return rows;
    }
    void RemoveData(const TreeRows& rows);
    /// Renumbers the rows and shows them in new cells, from the top.
    void ReLoad();
    /// The list is not reloaded.
    void Clear() { mData = {}; }

    TreeRows Rows() const { return mData.ToList(); }

    int GetNumberOfCells(RecyclingList&) override { return mData.Count; }
    float GetCellViewSize(RecyclingList&, int) override { return RowHeight; }
    ListCell* GetCellView(RecyclingList& list, int dataIndex) override;

private:
    SimpleList<std::shared_ptr<ITreeMenuData>> mData;
    std::shared_ptr<const Template> mCellViewPrefab;
};

} // namespace soma
