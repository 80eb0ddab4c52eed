#pragma once

#include <optional>

#include "engine/modules/vision/Pyramid.h"

namespace soma::vision {

/// A small square of a frame as the reference predicts it. It is compared by correlation, which light does not change.
class Patch {
public:
    static constexpr int Side = 16;
    static constexpr int MostReach = 5;

    /// Whether a search round `center` stays inside the frame.
    static bool Fits(const cv::Mat1b& frame, Point center, int reach);
    /// Nothing if the square would leave the reference or is blank.
    static std::optional<Patch> Cut(const Pyramid& reference, const Homography& toReference, Point center);

    /// How far from its predicted place the frame shows it, to a fraction of a pixel.
    std::optional<Point> Locate(const cv::Mat1b& frame, int reach) const;

private:
    float Correlation(const float* window, int stride) const;

    cv::Point mTopLeft;
    /// Of mean 0 and length 1.
    std::array<float, Side * Side> mPixels;
};

} // namespace soma::vision
