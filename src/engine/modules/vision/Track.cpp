#include "engine/modules/vision/Track.h"

#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/video/tracking.hpp>

namespace soma::vision {
namespace {

/// OpenCV's y points down, both in the camera and on the target; ours points up.
Mat4 ToOurAxes(const cv::Mat& rotationVector, const cv::Vec3d& translation) {
    cv::Matx33d rotation;
    cv::Rodrigues(rotationVector, rotation);
    constexpr double Flip[] = {1, -1, 1};
    Mat4 pose;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            pose[column][row] = static_cast<float>(Flip[row] * rotation(row, column) * Flip[column]);
        pose[3][row] = static_cast<float>(Flip[row] * translation[row]);
    }
    return pose;
}

/// A page that shares only a heading or a border with the followed one must not take its place.
bool Continues(const Alignment& now, bool mayBeLookAlike, const Alignment& before) {
    constexpr float LeastSupport = 0.3f;
    // A small one is then left to the overlay, whose misfit leaps when the page is turned.
    if (mayBeLookAlike && now.isSmall)
        return false;
    // A page that recedes or blurs loses its support by degrees; one that is turned, at once.
    const float shareToKeep = mayBeLookAlike ? 0.7f : 0.5f;
    return now.support >= std::max(LeastSupport, shareToKeep * before.support);
}

/// Without patches only the misfit tells of a turned page: it leaps, where that of a receding page creeps.
bool Continues(const std::optional<Overlay>& now, const std::optional<Overlay>& before) {
    return now && before && now->misfit < 1.5 * before->misfit + 0.003;
}

} // namespace

Track::Track(int id, std::shared_ptr<const Reference> reference, Alignment found)
    : mId(id),
      mReference(std::move(reference)),
      mAlignment(std::move(found)),
      mSteadied(Map(mAlignment.homography, CornersOf(mReference->GetSize()))) {}

bool Track::Follow(const Pyramid& previous, const Pyramid& frame) {
    const Homography before = mAlignment.homography, guess = Motion(previous, frame) * before;
    auto aligned = Align(*mReference, frame, guess);
    const bool patchesHold = aligned && Continues(*aligned, MayBeLookAlike(*aligned, *mReference, frame), mAlignment);
    auto overlay = FitOverlay(*mReference, frame, patchesHold ? aligned->homography : guess);
    // The flow over a faint page can go astray; then it has likely moved as it did the frame before.
    if (!patchesHold && !Continues(overlay, mOverlay))
        overlay = FitOverlay(*mReference, frame, mLastMotion * before);
    if (!patchesHold && !Continues(overlay, mOverlay))
        return false;
    if (patchesHold)
        mAlignment = std::move(*aligned);
    if (overlay) {
        mAlignment.homography = overlay->homography;
        cv::perspectiveTransform(mAlignment.inliers.from, mAlignment.inliers.to, overlay->homography);
    }
    mOverlay = overlay;
    mLastMotion = mAlignment.homography * before.inv();
    Steady(Map(mAlignment.homography, CornersOf(mReference->GetSize())));
    return true;
}

Homography Track::Motion(const Pyramid& previous, const Pyramid& frame) const {
    constexpr std::size_t Points = 50;
    if (frame.size() < 2 || previous.front().size() != frame.front().size())
        return Homography::eye();
    const std::vector<Point>& held = mAlignment.inliers.to;
    std::vector<Point> before, after;
    for (std::size_t i = 0; i < held.size(); i += std::max<std::size_t>(held.size() / Points, 1))
        before.push_back(held[i] / 2);
    std::vector<std::uint8_t> followed;
    cv::calcOpticalFlowPyrLK(previous[1], frame[1], before, after, followed, cv::noArray(), {15, 15}, 3);

    Matches flow;
    for (std::size_t i = 0; i < before.size(); ++i)
        if (followed[i])
            flow.Add(before[i] * 2, after[i] * 2);
    const Fit fit = FitHomography(flow, 3, 100);
    return fit.inliers.Count() >= std::ssize(before) / 3 && fit.inliers.Count() > 0 ? fit.homography
                                                                                    : Homography::eye();
}

void Track::Steady(const Corners& measured) {
    // Below `Noise` pixels a change is averaged away; from `Motion` on it is taken as it is, so nothing lags.
    constexpr double Noise = 0.4, Motion = 1.4, LeastWeight = 0.15;
    double change = 0;
    for (int i = 0; i < 4; ++i)
        change += cv::norm(measured[i] - mSteadied[i]) / 4;
    const double weight = std::clamp((change - Noise) / (Motion - Noise), LeastWeight, 1.0);
    for (int i = 0; i < 4; ++i)
        mSteadied[i] += (measured[i] - mSteadied[i]) * weight;
}

Sighting Track::Report(const Lens& lens) {
    Sighting sighting{.targetId = mId, .pose = SolvePose(lens)};
    for (int i = 0; i < 4; ++i)
        sighting.corners[i] = {mSteadied[i].x + 0.5f, mSteadied[i].y + 0.5f};
    return sighting;
}

Mat4 Track::SolvePose(const Lens& lens) {
    const cv::Matx33d camera(lens.focalLength, 0, lens.center.x - 0.5, 0, lens.focalLength, lens.center.y - 0.5, 0, 0,
                             1);
    const float halfHeight = 0.5f / static_cast<float>(mReference->GetSize().aspectRatio());
    const std::vector<cv::Point3f> page{
        {-0.5f, -halfHeight, 0}, {0.5f, -halfHeight, 0}, {0.5f, halfHeight, 0}, {-0.5f, halfHeight, 0}};
    const std::vector<Point> seen(mSteadied.begin(), mSteadied.end());
    const auto refine = [&](cv::Mat& rotation, cv::Mat& translation) {
        cv::solvePnP(page, seen, camera, cv::noArray(), rotation, translation, true);
        std::vector<Point> projected;
        cv::projectPoints(page, rotation, translation, camera, cv::noArray(), projected);
        return cv::norm(projected, seen);
    };

    // A small, flat page looks much the same leaning either way: it keeps its lean until the other is clearly better.
    cv::Mat rotation, translation;
    cv::solvePnP(page, seen, camera, cv::noArray(), rotation, translation, false, cv::SOLVEPNP_ITERATIVE);
    const double freshError = refine(rotation, translation);
    if (mRotation.empty() || !(refine(mRotation, mTranslation) <= 1.5 * freshError + 0.3)) {
        mRotation = rotation;
        mTranslation = translation;
    }
    return ToOurAxes(mRotation, mTranslation);
}

} // namespace soma::vision
