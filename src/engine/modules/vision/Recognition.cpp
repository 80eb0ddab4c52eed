/*
 * Looks for a given page in one frame, starting from a rough guess and accepting it only when
 * patches confirm it. The constructor detects the frame's features at a size that changes with the
 * attempt, and its bright sheets. Find first tries the guess from matched features, then every
 * sheet in every turn, and returns the first that Confirm accepts. The frame is kept by reference
 * and must outlive the object.
 */
#include "engine/modules/vision/Recognition.h"

#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>

namespace soma::vision {
namespace {

/// The largest first, each clockwise.
std::vector<Corners> FindSheets(const cv::Mat1b& frame) {
    constexpr std::size_t MostSheets = 2;
    constexpr double LeastArea = 60 * 60;
    cv::Mat1b bright;
    cv::blur(frame, bright, {3, 3});
    cv::threshold(bright, bright, 0, 255, cv::THRESH_BINARY | cv::THRESH_OTSU);
    std::vector<std::vector<cv::Point>> outlines;
    cv::findContours(bright, outlines, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);

    std::vector<Corners> sheets;
    for (const auto& outline : outlines) {
        std::vector<cv::Point> hull, sides;
        cv::convexHull(outline, hull);
        cv::approxPolyDP(hull, sides, 0.02 * cv::arcLength(hull, true), true);
        // Filling 85 percent of its hull rules out outlines with deep bites, whose hull may still
        // have four corners.
        if (sides.size() == 4 && cv::contourArea(outline) >= std::max(LeastArea, 0.85 * cv::contourArea(hull)))
            sheets.push_back({sides[0], sides[1], sides[2], sides[3]});
    }
    std::ranges::sort(sheets, std::greater(), [](const Corners& sheet) { return cv::contourArea(sheet); });
    sheets.resize(std::min(sheets.size(), MostSheets));
    return sheets;
}

} // namespace

Recognition::Recognition(const Pyramid& frame, int attempt) : mFrame(frame), mSheets(FindSheets(frame.front())) {
    constexpr double LongerSides[] = {800, 1400, 400};
    constexpr int MostFeatures = 2500;
    const cv::Mat1b& full = frame.front();
    // Enlarges at most twofold. A frame of 1280 by 720 is scaled by 0.625 on attempt 0 and by
    // about 1.09 on attempt 1.
    const double factor = std::min(LongerSides[attempt % std::size(LongerSides)] / std::max(full.cols, full.rows), 2.0);
    // Three pixels of the resized picture, in pixels of the frame: 4.8 at a factor of 0.625.
    mTolerance = 3 / factor;
    mFeatures.Detect(ResizeBy(full, factor), MostFeatures);
}

std::optional<Alignment> Recognition::Find(const Reference& reference, const Matches& matches) const {
    if (const auto guess = GuessFromFeatures(reference, matches))
        if (auto found = Confirm(reference, *guess))
            return found;
    // An outline does not tell which corner is the page's first, so all four are tried, on a copy
    // of the sheet.
    for (Corners sheet : mSheets)
        for (int turn = 0; turn < 4; ++turn, std::ranges::rotate(sheet, sheet.begin() + 1))
            if (auto found = Confirm(reference, cv::getPerspectiveTransform(CornersOf(reference.GetSize()), sheet)))
                return found;
    return std::nullopt;
}

std::optional<Homography> Recognition::GuessFromFeatures(const Reference& reference, const Matches& matches) const {
    constexpr int FewestForPerspective = 12, Fewest = 4;
    if (matches.Count() < Fewest)
        return std::nullopt;
    const Fit fit = FitHomography(matches, mTolerance, 500);
    // With fewer than 12 inliers, or an implausible shape, the flat mapping below is used instead.
    if (fit.inliers.Count() >= FewestForPerspective && IsPlausible(fit.homography, reference.GetSize()))
        return fit.homography;
    // Through a few points a homography swings wildly, where a flat mapping stays close.
    const cv::Mat1d flat = cv::estimateAffine2D(matches.from, matches.to, cv::noArray(), cv::RANSAC, mTolerance, 200);
    if (flat.empty())
        return std::nullopt;
    return Homography(flat(0, 0), flat(0, 1), flat(0, 2), flat(1, 0), flat(1, 1), flat(1, 2), 0, 0, 1);
}

std::optional<Alignment> Recognition::Confirm(const Reference& reference, const Homography& guess) const {
    constexpr int FewestPatches = 18, MostRounds = 5;
    constexpr float LeastSupport = 0.42f;
    // A guess from a few features is right only near them; each round carries it further over the page.
    auto aligned = Align(reference, mFrame, guess);
    for (int round = 1; aligned && round < MostRounds; ++round) {
        const float before = aligned->support;
        aligned = Align(reference, mFrame, aligned->homography);
        // A rise from 0.50 to 0.52 ends the rounds, and the later alignment is kept. If a round
        // finds none, the guess fails altogether.
        if (aligned && aligned->support < before + 0.03f)
            break;
    }
    const bool holds = aligned && aligned->inliers.Count() >= FewestPatches && aligned->support >= LeastSupport;
    return holds && !MayBeLookAlike(*aligned, reference, mFrame) ? aligned : std::nullopt;
}

} // namespace soma::vision
