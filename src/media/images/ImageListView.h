#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "media/images/ImageThumbButton.h"

namespace soma {

/// Feeds a strip of thumbnails. Cells come and go, so it is here that the current picture is known, by its index.
class ImageListView : public Object, public IListSource {
public:
    /// Gets the path of each picture that becomes the current one.
    Action<const std::string&> SetImageAction;
    Handle<ToggleGroup> Group;

    ImageListView(std::shared_ptr<Template> cellTemplate, RecyclingList& scroller);

    /// Appends.
    void SetData(const std::vector<ImageInfo>& images);
    /// Makes it the current one and scrolls it into sight. An index with no picture changes nothing.
    void SetImage(int index);
    /// -1 while there is none.
    int CurrentIndex() const { return mCurrent; }
    void Clear();

    int GetNumberOfCells(RecyclingList&) override { return static_cast<int>(mImages.size()); }
    float GetCellViewSize(RecyclingList&, int) override { return CellSize; }
    ListCell* GetCellView(RecyclingList& list, int dataIndex) override;

private:
    static constexpr float CellSize = 150;

    std::shared_ptr<Template> mCellTemplate;
    Handle<RecyclingList> mScroller;
    std::vector<ImageInfo> mImages;
    int mCurrent = -1;
};

} // namespace soma
