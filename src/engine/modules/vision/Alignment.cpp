#include "engine/modules/vision/Alignment.h"

#include <set>

#include <opencv2/imgproc.hpp>

#include "engine/modules/vision/Overlay.h"
#include "engine/modules/vision/Patch.h"

namespace soma::vision {
namespace {

/// One pass: how far to search and how closely to agree, in pixels of its level.
struct Pass {
    int level;
    int patches;
    int reach;
    double tolerance;
};

float VisibleArea(const Reference& reference, const cv::Mat1b& frame, const Homography& h) {
    std::vector<Point> visible;
    return cv::intersectConvexConvex(Map(h, CornersOf(reference.GetSize())), CornersOf(frame.size()), visible);
}

/// Reference pixels to a frame pixel, at the place in the reference that the frame shows.
float Density(const Reference& reference, const cv::Mat1b& frame, const Homography& h) {
    std::vector<Point> visible;
    cv::intersectConvexConvex(Map(h, CornersOf(reference.GetSize())), CornersOf(frame.size()), visible);
    const cv::Scalar middle = cv::mean(visible);
    return std::sqrt(
        std::abs(static_cast<float>(cv::determinant(Jacobian(h.inv(), cv::Point2d(middle[0], middle[1]))))));
}

/// Of all points within the outline of `group`, the share that belongs to it.
float Purity(const std::vector<Point>& group, const std::vector<Point>& all) {
    if (group.size() < 3)
        return 0;
    std::vector<Point> outline;
    cv::convexHull(group, outline);
    const auto isWithin = [&](Point point) { return cv::pointPolygonTest(outline, point, false) >= 0; };
    return static_cast<float>(group.size()) / std::max<float>(std::ranges::count_if(all, isWithin), 1);
}

/// A cover at the edge leaves the found patches among themselves, and one in the middle the missed ones.
float Order(const std::vector<Point>& found, const std::vector<Point>& tried) {
    std::vector<Point> missed = tried;
    std::erase_if(missed, [&](Point point) { return std::ranges::count(found, point) > 0; });
    const bool mayBeCover = missed.size() <= found.size();
    return std::max(Purity(found, tried), mayBeCover ? Purity(missed, tried) : 0);
}

/// Finds the best visible anchor of each cell of a grid over the frame, and fits a homography to them.
Alignment RunPass(const Reference& reference, const Pyramid& frame, const Homography& guess, const Pass& pass) {
    const cv::Mat1b& picture = frame[pass.level];
    const double shrink = 1.0 / (1 << pass.level);
    const Homography toLevel = Homography::diag({shrink, shrink, 1}) * guess;
    const Homography toReference = toLevel.inv();
    const float area = VisibleArea(reference, picture, toLevel);
    if (area < 1)
        return {};
    const int anchorLevel = std::clamp(cvRound(std::log2(Density(reference, picture, toLevel))), 0,
                                       static_cast<int>(reference.anchors.size()) - 1);
    const float cellSide = std::max(std::sqrt(area / static_cast<float>(pass.patches)), 5.f);

    std::set<std::pair<int, int>> cells;
    std::vector<Point> tried;
    Matches matches;
    for (const Point anchor : reference.anchors[anchorLevel]) {
        const Point expected = Map(toLevel, anchor);
        const std::pair cell(cvFloor(expected.x / cellSide), cvFloor(expected.y / cellSide));
        if (!Patch::Fits(picture, expected, pass.reach) || cells.contains(cell))
            continue;
        const auto patch = Patch::Cut(reference.pyramid, toReference, expected);
        if (!patch)
            continue;
        cells.insert(cell);
        tried.push_back(anchor);
        if (const auto shift = patch->Locate(picture, pass.reach))
            matches.Add(anchor, (expected + *shift) / shrink);
    }
    Alignment aligned{FitHomography(matches, pass.tolerance / shrink, 200)};
    aligned.support = static_cast<float>(aligned.inliers.Count()) / std::max(static_cast<float>(cells.size()), 1.f);
    aligned.order = Order(aligned.inliers.from, tried);
    return aligned;
}

bool Holds(const Alignment& aligned, const Reference& reference) {
    return aligned.inliers.Count() >= 10 && aligned.support >= 0.15f &&
           IsPlausible(aligned.homography, reference.GetSize());
}

} // namespace

std::optional<Alignment> Align(const Reference& reference, const Pyramid& frame, const Homography& guess) {
    constexpr float CoarseSide = 90, SmallSide = 140, LeastDensity = 0.45f;
    if (!IsPlausible(guess, reference.GetSize()))
        return std::nullopt;
    const float side = std::sqrt(VisibleArea(reference, frame.front(), guess));
    if (side < Patch::Side)
        return std::nullopt;
    const int top = static_cast<int>(frame.size()) - 1;
    const int coarsest = std::clamp(cvFloor(std::log2(side / CoarseSide)), 0, top);
    // A frame that magnifies the reference has nothing finer to offer.
    const int finest =
        std::clamp(cvCeil(std::log2(LeastDensity / Density(reference, frame.front(), guess))), 0, coarsest);

    std::optional<Alignment> best;
    int bestLevel = finest;
    const auto attempt = [&](const Pass& pass) {
        Alignment aligned = RunPass(reference, frame, best ? best->homography : guess, pass);
        const float supportSoFar = best ? best->support : 0;
        // In a blurred or noisy frame the fine levels know less than the coarse ones.
        if (!Holds(aligned, reference) || aligned.support < 0.6f * supportSoFar)
            return false;
        aligned.support = std::max(aligned.support, supportSoFar);
        aligned.order = std::max(aligned.order, best ? best->order : 0);
        aligned.isSmall = side < SmallSide;
        best = std::move(aligned);
        bestLevel = pass.level;
        return true;
    };
    for (int level = coarsest; level > finest; --level)
        attempt({level, 70, best ? 3 : 5, 1});
    if (!best)
        attempt({finest, 70, 5, 1.5});
    if (best && !attempt({finest, 240, 2, 1}) && bestLevel != finest)
        attempt({bestLevel, 240, 2, 1});
    return best;
}

bool MayBeLookAlike(const Alignment& aligned, const Reference& reference, const Pyramid& frame) {
    constexpr float MostSupportOfALookAlike = 0.8f, MostSupportOfASmallLookAlike = 0.9f;
    constexpr double MostMisfitOfThePage = 0.02;
    if (!aligned.isSmall)
        return aligned.support < MostSupportOfALookAlike && aligned.order < 0.95f;
    return aligned.support < MostSupportOfASmallLookAlike &&
           !FitOverlay(reference, frame, aligned.homography, MostMisfitOfThePage);
}

} // namespace soma::vision
