#pragma once

#include <vector>

#include "engine/modules/vision/Geometry.h"
#include "engine/tracking/Vision.h"

namespace soma::vision {

/// A grey picture, then ever smaller halves. Pixel (x, y) of one level lies on (2x, 2y) of the one before.
using Pyramid = std::vector<cv::Mat1b>;

/// Top row first. What is transparent counts as white paper.
cv::Mat1b ToGrey(const Pixels& pixels);
Pyramid BuildPyramid(const cv::Mat1b& grey);

/// A resized copy of a picture, with the mapping from the original to it.
struct Resized {
    cv::Mat1b picture;
    Homography fromOriginal;
};
Resized ResizeBy(const cv::Mat1b& picture, double factor);

} // namespace soma::vision
