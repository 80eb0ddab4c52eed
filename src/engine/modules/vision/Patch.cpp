/*
 * Predicts how a small square of the frame should look and measures how far from there it really
 * appears. Cut samples the reference through a homography and normalizes the square to mean 0 and
 * length 1, on which Correlation relies. Locate slides it over the frame, scores each whole-pixel
 * shift and refines the best with Summit. Locate does not check the frame's borders itself, so the
 * center must have passed Fits with the same reach.
 */
#include "engine/modules/vision/Patch.h"

#include <algorithm>
#include <numeric>

namespace soma::vision {
namespace {

// The center (100.4, 50.6) gives (92, 43). The patch lies on whole frame pixels, so Locate can
// compare it without resampling the frame.
cv::Point TopLeftFor(Point center) {
    return {cvRound(center.x) - Patch::Side / 2, cvRound(center.y) - Patch::Side / 2};
}

// Reads the pixel to the right and the row below without a check, so `p` must not be negative and
// must lie before the last column and row.
float Bilinear(const cv::Mat1b& picture, Point p) {
    const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
    const float right = p.x - static_cast<float>(x), down = p.y - static_cast<float>(y);
    const std::uint8_t* upper = picture[y] + x;
    const std::uint8_t* lower = picture[y + 1] + x;
    const float top = upper[0] + right * (upper[1] - upper[0]);
    return top + down * (lower[0] + right * (lower[1] - lower[0]) - top);
}

/// The summit of the quadric through a peak and its eight neighbours; nothing on a ridge, along which it could slide.
std::optional<Point> Summit(const cv::Mat1f& scores, cv::Point peak) {
    const auto at = [&](int x, int y) { return scores(peak.y + y, peak.x + x); };
    const Point slope((at(1, 0) - at(-1, 0)) / 2, (at(0, 1) - at(0, -1)) / 2);
    const float xx = at(1, 0) + at(-1, 0) - 2 * at(0, 0);
    const float yy = at(0, 1) + at(0, -1) - 2 * at(0, 0);
    const float xy = (at(1, 1) + at(-1, -1) - at(1, -1) - at(-1, 1)) / 4;
    const float determinant = xx * yy - xy * xy;
    // Compares the curvatures in the two main directions: it refuses when one is more than about
    // 98 times the other, and also on a saddle or a plain.
    if (determinant <= 0.01f * (xx + yy) * (xx + yy))
        return std::nullopt;
    // The point where the quadric's slope vanishes. Along one axis, scores of 0.7, 0.9 and 0.8
    // have slope 0.05 and curvature -0.3, which puts the summit 0.17 to the right.
    const Point offset = Point(xy * slope.y - yy * slope.x, xy * slope.x - xx * slope.y) / determinant;
    return cv::norm(offset) < 1.2 ? std::optional(Point(peak) + offset) : std::nullopt;
}

} // namespace

bool Patch::Fits(const cv::Mat1b& frame, Point center, int reach) {
    // Half the square, the reach, and one pixel for the rounding of the center: 14 for a reach of
    // 5.
    const int whole = Side / 2 + reach + 1;
    const auto margin = static_cast<float>(whole);
    return center.x >= margin && center.y >= margin && center.x < static_cast<float>(frame.cols) - margin &&
           center.y < static_cast<float>(frame.rows) - margin;
}

std::optional<Patch> Patch::Cut(const Pyramid& reference, const Homography& toReference, Point center) {
    Patch patch;
    patch.mTopLeft = TopLeftFor(center);
    // Four samples to a pixel, from a level at which they leave no gaps along the more shortened direction.
    const cv::Matx22f step = Jacobian(toReference, center);
    const float longestStep = std::max(std::hypot(step(0, 0), step(1, 0)), std::hypot(step(0, 1), step(1, 1)));
    // The step that remains at the chosen level is about 1.15 to 2.3 pixels, unless the pyramid
    // ends first. A longest step of 4 gives 2 - 0.7 = 1.3, so level 1, where it is 2.
    const int level = std::clamp(cvRound(std::log2(longestStep) - 0.7f), 0, static_cast<int>(reference.size()) - 1);
    const cv::Mat1b& source = reference[level];
    const float shrink = 1.f / static_cast<float>(1 << level);
    const Point across = step * Point(shrink, 0), down = step * Point(0, shrink);
    // Where the patch's first pixel falls in the source. The fraction that rounding took from the
    // center is put back here, so it does not show up as a shift in Locate.
    const Point origin = Map(toReference, center) * shrink + step * (Point(patch.mTopLeft) - center) * shrink;

    // The corners reach half a pixel beyond the outer pixel centers and the samples below only
    // 0.3, so if the corners are inside, Bilinear stays inside too.
    const cv::Rect2f inside(0, 0, static_cast<float>(source.cols) - 1.01f, static_cast<float>(source.rows) - 1.01f);
    for (const float x : {-0.5f, Side - 0.5f})
        for (const float y : {-0.5f, Side - 0.5f})
            if (!inside.contains(origin + across * x + down * y))
                return std::nullopt;

    const Point diagonal = (across + down) * 0.3f, antidiagonal = (across - down) * 0.3f;
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x) {
            const Point p = origin + across * x + down * y;
            patch.mPixels[y * Side + x] = (Bilinear(source, p + diagonal) + Bilinear(source, p - diagonal) +
                                           Bilinear(source, p + antidiagonal) + Bilinear(source, p - antidiagonal)) /
                                          4;
        }

    constexpr float LeastContrast = 2;
    // A view of the patch's own array, so the steps below normalize it in place.
    cv::Mat1f pixels(Side, Side, patch.mPixels.data());
    pixels -= cv::mean(pixels);
    const double length = cv::norm(pixels);
    // The length is 16 times the standard deviation, so this refuses squares that vary by less
    // than 2 grey levels.
    if (length < LeastContrast * Side)
        return std::nullopt;
    pixels /= length;
    return patch;
}

std::optional<Point> Patch::Locate(const cv::Mat1b& frame, int reach) const {
    constexpr float LeastCorrelation = 0.55f;
    constexpr int MostSide = Side + 2 * MostReach, MostScores = (2 * MostReach + 1) * (2 * MostReach + 1);
    // The buffers below are sized for `MostReach`, which `reach` must not exceed.
    const int side = Side + 2 * reach;
    float windowPixels[MostSide * MostSide], scoreValues[MostScores];
    cv::Mat1f window(side, side, windowPixels), scores(2 * reach + 1, 2 * reach + 1, scoreValues);
    // Taking off 128 leaves the correlation as it is, but keeps the squares small, so less
    // precision is lost when the mean is subtracted.
    frame({mTopLeft.x - reach, mTopLeft.y - reach, side, side}).convertTo(window, CV_32F, 1, -128);
    for (int y = 0; y < scores.rows; ++y)
        for (int x = 0; x < scores.cols; ++x)
            scores(y, x) = Correlation(&window(y, x), side);

    double best = 0;
    cv::Point peak;
    cv::minMaxLoc(scores, nullptr, &best, nullptr, &peak);
    // On the rim a peak lacks neighbours for Summit, and the true one may lie outside the search.
    if (best < LeastCorrelation || !cv::Rect(1, 1, scores.cols - 2, scores.rows - 2).contains(peak))
        return std::nullopt;
    const auto summit = Summit(scores, peak);
    // The middle score stands for no shift: with a reach of 5, a summit at (7.2, 4.9) means (2.2,
    // -0.1).
    return summit ? std::optional(*summit - Point(cv::Point(reach, reach))) : std::nullopt;
}

float Patch::Correlation(const float* window, int stride) const {
    std::array<float, Side> products{}, sums{}, squares{};
    for (int y = 0; y < Side; ++y, window += stride)
        for (int x = 0; x < Side; ++x) {
            products[x] += window[x] * mPixels[y * Side + x];
            sums[x] += window[x];
            squares[x] += window[x] * window[x];
        }
    const auto total = [](const auto& columns) { return std::reduce(columns.begin(), columns.end()); };
    const float variance = total(squares) - total(sums) * total(sums) / (Side * Side);
    // As the patch has mean 0, the window's mean drops out of the products. The floor equals a
    // standard deviation of 1, so an almost even window scores low instead of having its noise
    // blown up or dividing by zero.
    return total(products) / std::sqrt(std::max(variance, 1.f * Side * Side));
}

} // namespace soma::vision
