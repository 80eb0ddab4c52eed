/*
 * Supplies cells to a RecyclingList and keeps one picture current. A click on a cell and a call
 * from outside both end in SetImage, which records the index, scrolls, switches the cell on and
 * then reports the path. The list is given a pointer to this object, so it must stay at one
 * address.
 */
#include "media/images/ImageListView.h"

namespace soma {

ImageListView::ImageListView(std::shared_ptr<Template> cellTemplate, RecyclingList& scroller)
    : mCellTemplate(std::move(cellTemplate)), mScroller(scroller) {
    scroller.SetSource(this);
}

void ImageListView::SetData(const std::vector<ImageInfo>& images) {
    mImages.insert(mImages.end(), images.begin(), images.end());
    mScroller->Clear();
    mScroller->Reload();
}

void ImageListView::SetImage(int index) {
    if (index < 0 || index >= std::ssize(mImages) || index == mCurrent)
        return;
    mCurrent = index;
    // Scrolls as little as needed. With 600 visible, index 5 spans 750 to 900: from position 0 the
    // list moves to 300, from 800 back to 750.
    const float start = index * CellSize, end = start + CellSize;
    mScroller->SetScrollPosition(
        std::min(std::max(mScroller->ScrollPosition(), end - mScroller->VisibleLength()), start));
    // The picture may have no cell right now; GetCellView later switches it on by comparing with
    // mCurrent.
    if (auto* cell = static_cast<ImageThumbButton*>(mScroller->CellAt(index)))
        cell->GetToggle().SetOnSilently(true);
    SetImageAction(mImages[index].Path);
}

void ImageListView::Clear() {
    mImages.clear();
    // Without this, picking index 0 of the next list could be ignored as already current.
    mCurrent = -1;
    if (mScroller)
        mScroller->Clear();
}

ListCell* ImageListView::GetCellView(RecyclingList& list, int dataIndex) {
    auto* cell = dynamic_cast<ImageThumbButton*>(list.TakeCell(*mCellTemplate));
    if (cell) {
        cell->SetToggleGroup(Group);
        cell->GetToggle().SetOnSilently(dataIndex == mCurrent);
        cell->SetData(mImages[dataIndex], {this, [this, dataIndex] { SetImage(dataIndex); }});
    }
    return cell;
}

} // namespace soma
