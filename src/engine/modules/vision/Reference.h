#pragma once

#include "engine/modules/vision/Features.h"

namespace soma::vision {

/// All that is learned from a target's picture: features to find it by, and anchors to hold it by.
struct Reference : Target {
    /// Learns them, which takes some tenths of a second.
    explicit Reference(const cv::Mat1b& picture);
    /// From what was learned of the picture at the pyramid's foot before.
    Reference(Pyramid pyramid, std::vector<std::vector<Point>> anchors, Features features);

    cv::Size GetSize() const { return pyramid.front().size(); }

    Pyramid pyramid;
    /// For each level, corners that are sharp at that level, the best first, in pixels of level 0.
    std::vector<std::vector<Point>> anchors;
    Features features;
    /// Features closer than this, in pixels of level 0, lie at the same place.
    float samePlace;
};

} // namespace soma::vision
