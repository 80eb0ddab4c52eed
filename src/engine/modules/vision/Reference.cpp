#include "engine/modules/vision/Reference.h"

#include <opencv2/imgproc.hpp>

namespace soma::vision {

Reference::Reference(const cv::Mat1b& picture)
    : pyramid(BuildPyramid(picture)),
      features(LearnFeatures(picture)),
      samePlace(0.02f * static_cast<float>(std::max(picture.cols, picture.rows))) {
    constexpr int MostAnchors = 3000, Window = 7;
    constexpr double LeastQuality = 0.002;
    float toLevelZero = 1;
    for (const cv::Mat1b& level : pyramid) {
        const double spacing = std::max(3.0, std::sqrt(static_cast<double>(level.total()) / MostAnchors) * 0.7);
        std::vector<Point>& found = anchors.emplace_back();
        cv::goodFeaturesToTrack(level, found, MostAnchors, LeastQuality, spacing, cv::noArray(), Window);
        for (Point& anchor : found)
            anchor *= toLevelZero;
        toLevelZero *= 2;
    }
}

} // namespace soma::vision
