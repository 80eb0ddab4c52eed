/*
 * Carries points between pictures through homographies, judges whether such a mapping is
 * believable, and fits one to matched points. FitHomography alternates between gathering the
 * matches that agree and fitting to them again. It does not ask IsPlausible itself, so that
 * remains for its callers.
 */
#include "engine/modules/vision/Geometry.h"

#include <opencv2/calib3d.hpp>

namespace soma::vision {
namespace {

Matches Agreeing(const Matches& matches, const Homography& h, double tolerance) {
    Matches inliers;
    for (int i = 0; i < matches.Count(); ++i)
        if (cv::norm(Map(h, matches.from[i]) - matches.to[i]) <= tolerance)
            inliers.Add(matches.from[i], matches.to[i]);
    return inliers;
}

} // namespace

Corners CornersOf(cv::Size size) {
    // Pixel centres are whole numbers, so the edges lie half a pixel further out: a width of 4
    // spans -0.5 to 3.5.
    const float right = static_cast<float>(size.width) - 0.5f;
    const float bottom = static_cast<float>(size.height) - 0.5f;
    return {{{-0.5f, -0.5f}, {right, -0.5f}, {right, bottom}, {-0.5f, bottom}}};
}

Corners Map(const Homography& h, const Corners& corners) {
    return {Map(h, corners[0]), Map(h, corners[1]), Map(h, corners[2]), Map(h, corners[3])};
}

cv::Matx22f Jacobian(const Homography& h, Point p) {
    const double w = h(2, 0) * p.x + h(2, 1) * p.y + h(2, 2);
    const Point q = Map(h, p);
    return cv::Matx22d(h(0, 0) - q.x * h(2, 0), h(0, 1) - q.x * h(2, 1), h(1, 0) - q.y * h(2, 0),
                       h(1, 1) - q.y * h(2, 1)) *
           (1 / w);
}

// The offset keeps the outer edge in place: at a factor of 2, -0.5 stays at -0.5 and the centre of
// pixel 0 goes to 0.5.
Homography Resizing(double x, double y) {
    return {x, 0, (x - 1) / 2, 0, y, (y - 1) / 2, 0, 0, 1};
}

bool IsPlausible(const Homography& h, cv::Size picture) {
    constexpr float ShortestSide = 24, MostForeshortening = 7;
    const Corners corners = Map(h, CornersOf(picture));
    for (int i = 0; i < 4; ++i) {
        const Point side = corners[(i + 1) % 4] - corners[i];
        // Four turns the same way mean a convex outline that is not mirrored. The negation also
        // refuses NaN, which fails both comparisons.
        if (!(side.cross(corners[(i + 2) % 4] - corners[(i + 1) % 4]) > 0 && cv::norm(side) >= ShortestSide))
            return false;
    }
    // Singular values come largest first: 3 and 0.5 are a ratio of 6, which passes.
    cv::Vec2f stretch;
    cv::SVD::compute(Jacobian(h, Point(cv::Point(picture / 2))), stretch);
    return stretch[0] < stretch[1] * MostForeshortening;
}

Fit FitHomography(const Matches& matches, double tolerance, int tries) {
    constexpr int Fewest = 6;
    if (matches.Count() < Fewest)
        return {};
    cv::Mat found = cv::findHomography(matches.from, matches.to, cv::RANSAC, tolerance, cv::noArray(), tries, 0.999);
    // The consensus was gathered round four matches only: gather it again round the fit to all of it.
    Fit fit;
    for (int round = 0; round < 2 && !found.empty(); ++round) {
        fit = {found, Agreeing(matches, found, tolerance)};
        if (fit.inliers.Count() < Fewest)
            return {};
        found = cv::findHomography(fit.inliers.from, fit.inliers.to);
    }
    // The inliers are those that this last fit was made from; they are not gathered anew round it.
    return found.empty() ? Fit{} : Fit{found, fit.inliers};
}

} // namespace soma::vision
