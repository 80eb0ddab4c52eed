#pragma once

#include <span>

#include "engine/canvas/controls/RecyclingList.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/scene/Template.h"
#include "framework/core/Any.h"
#include "resources/tables/AnimationInfo.h"

namespace soma::anatomy {

class ThumbListController;

/// A picture and its name. It is stored just as a clip's row is.
using ThumbData = AnimationInfo;
using ThumbListInfo = DataInfoBase<ThumbData>;

/// One picture of the grid.
class ThumbRowCellView : public Component {
public:
    Handle<ThumbListController> controller;

    /// Without a record the cell is hidden.
    void SetData(std::shared_ptr<ThumbData> record);
    void Describe(Fields& fields) override;

private:
    void Created() override;

    Handle<Text> mText;
    Handle<Image> mThumb;
    std::shared_ptr<ThumbData> mRecord;
    RoutineHandle mLoadSprite;
};

/// One row of the grid, whose template is "ThumbRow".
class ThumbCellView : public ListCell {
public:
    /// The cells take the first of `records`.
    void SetData(ThumbListController& controller, std::span<const std::shared_ptr<ThumbData>> records);
    void Describe(Fields& fields) override;

private:
    std::vector<Handle<ThumbRowCellView>> mRowCellViews;
};

/// Feeds a recycling list with pictures, two to a row.
class ThumbListController : public Object, public IListSource, public virtual IDisposable {
public:
    static constexpr int NumberOfCellsPerRow = 2;

    /// With the record of the cell that was clicked.
    Action<const Any&> ButtonClickEvent;

    ThumbListController(RecyclingList& scroller, std::shared_ptr<Template> cellViewPrefab);

    /// Adds to the records that are there, and goes back to the top.
    void LoadData(const std::vector<std::shared_ptr<ThumbData>>& records);
    void Clear();
    void Dispose() override;

    int GetNumberOfCells(RecyclingList&) override;
    float GetCellViewSize(RecyclingList&, int) override { return 240; }
    ListCell* GetCellView(RecyclingList& list, int dataIndex) override;

private:
    std::vector<std::shared_ptr<ThumbData>> mRecords;
    Handle<RecyclingList> mScroller;
    std::shared_ptr<Template> mCellViewPrefab;
};

} // namespace soma::anatomy
