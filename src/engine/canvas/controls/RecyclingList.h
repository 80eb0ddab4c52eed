#pragma once

#include <map>
#include <vector>

#include "engine/canvas/controls/ScrollView.h"

namespace soma {

class RecyclingList;
class Template;

/// The base of the component on the top object of a list's cell.
class ListCell : public Component {
public:
    /// The row that the cell shows; set once the source has returned it.
    int DataIndex() const { return mDataIndex; }
    /// Called by `RecyclingList::RefreshCells`.
    virtual void RefreshCellView() {}

private:
    friend class RecyclingList;
    int mDataIndex = -1;
    /// What it is a copy of.
    Life mOrigin;
};

/// Feeds a `RecyclingList`. It must also be an `Object`.
class IListSource {
public:
    virtual ~IListSource() = default;

    virtual int GetNumberOfCells(RecyclingList& list) = 0;
    /// Along the way the list scrolls. Across it a cell fills the list.
    virtual float GetCellViewSize(RecyclingList& list, int dataIndex) = 0;
    /// Fills a cell from `RecyclingList::TakeCell`; null leaves the row blank. A row beyond the present number of
    /// cells is never asked for, even before a reload.
    virtual ListCell* GetCellView(RecyclingList& list, int dataIndex) = 0;
};

/// A scroll view that has cells only for the rows in sight, as children of its content, and reuses them.
class RecyclingList : public ScrollView {
public:
    /// The list reloads in this frame's late update, unless `Reload` comes first.
    void SetSource(IListSource* source);

    /// Asks the source afresh and lays out the cells inside the call. `position` runs from 0, the start, to 1.
    void Reload(float position = 0);
    /// Destroys all cells, the spare ones too. The list is empty until the next reload.
    void Clear();
    void RefreshCells();

    /// A spare cell that was made from `original`, or a new one; active, under the content. Null, with an error, if
    /// the top object of `original` has no `ListCell`.
    ListCell* TakeCell(const Template& original);
    ListCell* TakeCell(ListCell& original);

    /// The cells in use, in the order of their rows.
    std::vector<ListCell*> Cells() const;
    /// Null unless that row is in sight.
    ListCell* CellAt(int dataIndex) const;

    /// `Offset`, `ViewportSize` and `ContentSize` along the way the list scrolls.
    float ScrollPosition() const { return Offset()[Axis()]; }
    void SetScrollPosition(float position);
    float VisibleLength() const { return ViewportSize()[Axis()]; }
    float TotalLength() const { return mRowStarts.back(); }

    void Describe(Fields& fields) override;

private:
    void Created() override;
    void ContentPlaced() override;

    int Axis() const { return IsVertical() ? 1 : 0; }
    bool HasRow(int row);
    void Measure();
    void FitContent();
    void ShowRow(int row);
    void Recycle(ListCell* cell);
    ListCell* TakeSpare(const Object& original);
    ListCell* Adopt(SceneObject& copy, const Object& original);

    Handle<IListSource> mSource;
    float mSpacing = 0;
    bool mNeedsReload = false;
    /// One for each row, and the end of the last.
    std::vector<float> mRowStarts{0};
    std::map<int, Handle<ListCell>> mCells;
    /// An inactive object whose children are the cells not in use.
    Handle<SceneObject> mSpares;
};

} // namespace soma
