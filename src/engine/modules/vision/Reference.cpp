/*
 * Learns from a target's picture what is needed to find and follow it: a pyramid, features, and
 * corners for each level.
 */
#include "engine/modules/vision/Reference.h"

#include <opencv2/imgproc.hpp>

namespace soma::vision {
namespace {

std::vector<std::vector<Point>> FindAnchors(const Pyramid& pyramid) {
    constexpr int MostAnchors = 3000, Window = 7;
    constexpr double LeastQuality = 0.002;
    std::vector<std::vector<Point>> anchors;
    float toLevelZero = 1;
    for (const cv::Mat1b& level : pyramid) {
        // Spreads the corners over the page: a level of 1000 by 1400 pixels spaces them about 15
        // apart, small levels 3.
        const double spacing = std::max(3.0, std::sqrt(static_cast<double>(level.total()) / MostAnchors) * 0.7);
        std::vector<Point>& found = anchors.emplace_back();
        cv::goodFeaturesToTrack(level, found, MostAnchors, LeastQuality, spacing, cv::noArray(), Window);
        for (Point& anchor : found)
            anchor *= toLevelZero;
        found.shrink_to_fit();
        // A corner at (10, 5) on level 2 is stored as (40, 20).
        toLevelZero *= 2;
    }
    return anchors;
}

} // namespace

// The anchors come last because they are read from the finished pyramid.
Reference::Reference(const cv::Mat1b& picture) : Reference(BuildPyramid(picture), {}, LearnFeatures(picture)) {
    anchors = FindAnchors(pyramid);
}

Reference::Reference(Pyramid pyramid, std::vector<std::vector<Point>> anchors, Features features)
    : pyramid(std::move(pyramid)),
      anchors(std::move(anchors)),
      features(std::move(features)),
      samePlace(0.02f * static_cast<float>(std::max(GetSize().width, GetSize().height))) {}

} // namespace soma::vision
