#pragma once

#include "engine/modules/vision/Features.h"

namespace soma::vision {

/// All that is learned from a target's picture: features to find it by, and anchors to hold it by.
struct Reference : Target {
    explicit Reference(const cv::Mat1b& picture);

    cv::Size GetSize() const { return pyramid.front().size(); }

    Pyramid pyramid;
    /// For each level, corners that are sharp at that level, the best first, in pixels of level 0.
    std::vector<std::vector<Point>> anchors;
    Features features;
    /// Features closer than this, in pixels of level 0, lie at the same place.
    float samePlace;
};

} // namespace soma::vision
