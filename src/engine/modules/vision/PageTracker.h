#pragma once

#include "engine/modules/vision/PageIndex.h"
#include "engine/modules/vision/Track.h"

namespace soma::vision {

/// Follows the pages that it has, and searches the frame for more while there is room.
class PageTracker : public Tracker {
public:
    std::vector<Sighting> Process(const Pixels& pixels, const Lens& lens, const std::vector<NumberedTarget>& targets,
                                  const Index& index, int mostAtOnce) override;

private:
    void Search(const Pyramid& frame, const std::vector<NumberedTarget>& targets, const PageIndex& index);

    std::vector<Track> mTracks;
    Pyramid mPrevious;
    int mFruitlessSearches = 0;
};

} // namespace soma::vision
