#pragma once

#include <functional>

#include "engine/canvas/controls/RecyclingList.h"
#include "engine/scene/SceneObject.h"

namespace soma {

/// Rows of one height in a `ListView`, copied from an inactive object in its content. Only those in sight exist, and
/// they are used again, so `fill` sets all of a row and assigns its handlers rather than adding to them.
class RowList : public Object, public IListSource {
public:
    using Fill = std::function<void(SceneObject& row, int index)>;

    /// `count` and `fill` are kept, and called until this dies.
    void Attach(SceneObject& listView, std::string_view rowName, std::function<int()> count, Fill fill);

    /// The rows are filled anew at the next `Update`, however often this is called.
    void Invalidate() { mIsStale = true; }
    /// The same, and the row is brought into sight.
    void Reveal(int index);
    void Update();

private:
    int GetNumberOfCells(RecyclingList&) override { return mCount(); }
    float GetCellViewSize(RecyclingList&, int) override { return RowHeight; }
    ListCell* GetCellView(RecyclingList& list, int dataIndex) override;

    static constexpr float RowHeight = 60;

    Handle<RecyclingList> mList;
    Handle<ListCell> mRow;
    std::function<int()> mCount;
    Fill mFill;
    bool mIsStale = false;
    std::optional<int> mToReveal;
};

} // namespace soma
