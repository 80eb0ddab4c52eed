#pragma once

#include <memory>
#include <mutex>

#include <opencv2/flann.hpp>

#include "engine/modules/vision/Pyramid.h"

namespace soma::vision {

/// Points that can be told apart by their surroundings, whatever the size and roll of the picture.
struct Features {
    std::vector<Point> points;
    /// For each point, its own axes: their direction and length in the picture.
    std::vector<cv::Matx22f> axes;
    cv::Mat1f descriptors; ///< A row for each point.

    /// Adds the strongest features of `view`, at the places they have in the picture that it was made from.
    void Detect(const Resized& view, int most, const cv::Mat1b& mask = {});
};

/// The features of a target from the front and from many slants, ready to be searched.
class FeatureIndex {
public:
    explicit FeatureIndex(const cv::Mat1b& picture);

    /// From the target to the frame: the largest group of alike features that agree on where the target is.
    Matches Match(const Features& frame) const;

private:
    struct Pair;
    std::vector<Pair> PairUp(const Features& frame) const;

    Features mFeatures;
    std::unique_ptr<cv::flann::Index> mIndex;
    float mSamePlace;
    mutable std::mutex mSearching;
};

} // namespace soma::vision
