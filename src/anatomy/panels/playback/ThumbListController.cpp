/*
 * Fills a recycling list with rows of thumbnails. The list asks the controller for the number of
 * rows and for each row's cell; the cell deals its records out to its views, and each view loads
 * its own picture. A click travels back through the controller's ButtonClickEvent with the record.
 * Cells are reused, so SetData must replace all that the previous record left.
 */
#include "anatomy/panels/playback/ThumbListController.h"

#include "anatomy/AnatomyViewModel.h"
#include "anatomy/panels/ViewerControls.h"
#include "framework/binding/ViewModelBinder.h"

namespace soma::anatomy {

void ThumbRowCellView::Created() {
    Owner().Get<Button>()->OnClick.Add(this, [this] {
        if (controller)
            controller->ButtonClickEvent(mRecord);
    });
}

void ThumbRowCellView::SetData(std::shared_ptr<ThumbData> record) {
    // Stopped before anything else, or a late picture of the previous record could land in the
    // reused view.
    mLoadSprite.Stop();
    mThumb->sprite = nullptr;
    mRecord = std::move(record);
    // A view without a record is folded by scale and keeps its room, so a last row that is not
    // full stays aligned.
    SetUnfolded(Owner(), mRecord != nullptr);
    if (!mRecord)
        return;
    mText->text = mRecord->Name;
    const std::string& modelFolder = ViewModelBinder::Add<AnatomyViewModel>().LoadModelPath;
    mLoadSprite = Routines::Start(*this, LoadThumbnail(mThumb, modelFolder + "/" + mRecord->Path));
}

void ThumbRowCellView::Describe(Fields& fields) {
    fields.Add("text", mText);
    fields.Add("thumb", mThumb);
}

void ThumbCellView::SetData(ThumbListController& controller, std::span<const std::shared_ptr<ThumbData>> records) {
    for (std::size_t i = 0; i < mRowCellViews.size(); ++i) {
        mRowCellViews[i]->controller = controller;
        mRowCellViews[i]->SetData(i < records.size() ? records[i] : nullptr);
    }
}

void ThumbCellView::Describe(Fields& fields) {
    fields.Add("rowCellViews", mRowCellViews);
}

ThumbListController::ThumbListController(RecyclingList& scroller, std::shared_ptr<Template> cellViewPrefab)
    : mScroller(scroller), mCellViewPrefab(std::move(cellViewPrefab)) {
    scroller.SetSource(this);
}

void ThumbListController::LoadData(const std::vector<std::shared_ptr<ThumbData>>& records) {
    // Appends to what is there; call Clear first to replace the list.
    mRecords.insert(mRecords.end(), records.begin(), records.end());
    if (mScroller)
        mScroller->Reload();
}

void ThumbListController::Clear() {
    mRecords.clear();
    if (mScroller)
        mScroller->Clear();
}

void ThumbListController::Dispose() {
    // Must come before the scroller is dropped, since Clear empties that too.
    Clear();
    ButtonClickEvent.Clear();
    mScroller = nullptr;
    mCellViewPrefab = nullptr;
    EndLife();
}

int ThumbListController::GetNumberOfCells(RecyclingList&) {
    // Rounds up: at 4 to a row, 9 records give 12 / 4 = 3 rows, and no records give 0.
    return (static_cast<int>(mRecords.size()) + NumberOfCellsPerRow - 1) / NumberOfCellsPerRow;
}

ListCell* ThumbListController::GetCellView(RecyclingList& list, int dataIndex) {
    auto* row = dynamic_cast<ThumbCellView*>(list.TakeCell(*mCellViewPrefab));
    if (!row)
        return nullptr;
    const int first = dataIndex * NumberOfCellsPerRow;
    row->Owner().SetName(fmt::format("Cell {} to {}", first, first + NumberOfCellsPerRow - 1));
    // The span runs to the end of all records; the row takes as many as it has views. The index
    // must be below the number of rows, or the span would start past the end.
    row->SetData(*this, std::span(mRecords).subspan(first));
    return row;
}

} // namespace soma::anatomy
