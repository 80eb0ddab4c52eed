#pragma once

#include <array>
#include <vector>

#include <opencv2/core.hpp>

// Pixel coordinates here have the centre of the top left pixel at (0, 0), and y down.
namespace soma::vision {

using Point = cv::Point2f;
using Homography = cv::Matx33d;
using Corners = std::array<Point, 4>;

/// The same places in two pictures.
struct Matches {
    std::vector<Point> from, to;

    int Count() const { return static_cast<int>(from.size()); }
    void Add(Point a, Point b) {
        from.push_back(a);
        to.push_back(b);
    }
};

/// A homography with the matches that agree with it.
struct Fit {
    Homography homography;
    Matches inliers;
};

inline Point Map(const Homography& h, Point p) {
    const cv::Vec3d mapped = h * cv::Vec3d(p.x, p.y, 1);
    return {static_cast<float>(mapped[0] / mapped[2]), static_cast<float>(mapped[1] / mapped[2])};
}

/// The outer corners of a picture, clockwise from the top left.
Corners CornersOf(cv::Size size);
Corners Map(const Homography& h, const Corners& corners);
/// How a small step at `p` is mapped.
cv::Matx22f Jacobian(const Homography& h, Point p);
/// To the pixels of a picture resized by this factor.
Homography Resizing(double x, double y);
/// Whether a camera could see a picture of this size so: whole in front of it, from the front, and not edge on.
bool IsPlausible(const Homography& h, cv::Size picture);
/// No inliers if nothing fits. `tolerance` is in pixels of `to`.
Fit FitHomography(const Matches& matches, double tolerance, int tries);

} // namespace soma::vision
