/*
 * Refines a guess of where a page lies in a frame by comparing pixels instead of features.
 * FitOverlay works at half size first and then at full size, each time through FitAtLevel. That
 * predicts once how the page should look, then in each round warps the frame by the correction so
 * far, solves a linear least squares problem for the motion and light that remain, and lowers the
 * weight of samples that fit badly. The final misfit decides whether the result is given at all.
 */
#include "engine/modules/vision/Overlay.h"

#include <algorithm>

#include <opencv2/imgproc.hpp>

namespace soma::vision {
namespace {

/// A pixel is a sum of eight terms of motion, then of contrast, brightness, blur and two slopes of the light.
constexpr int Terms = 13, Contrast = 8;
using Coefficients = cv::Vec<double, Terms>;

/// Standard deviations in pixels: what the frame is smoothed by, and the lens's blur that the fit starts from.
constexpr double Smoothing = 0.8, UsualBlur = 1.1;

// `place` and `terms` come from the prediction and stay fixed through all rounds; `seen` and
// `weight` are renewed in each.
struct Sample {
    /// In pixels of the area that is compared.
    Point place;
    Coefficients terms;
    double seen = 0;
    double weight = 1;
};

Homography Shift(Point by) {
    return {1, 0, by.x, 0, 1, by.y, 0, 0, 1};
}

/// To coordinates of about -1 to 1, which keep the equations well conditioned.
Homography ToUnit(cv::Size area) {
    // An area of 200 by 100 has a scale of 0.01, so x runs from -1 to 1 and y from -0.5 to 0.5.
    const double scale = 2.0 / std::max(area.width, area.height);
    return Homography::diag({scale, scale, 1}) * Shift(Point(cv::Point(area)) / -2);
}

/// The reference as the smoothed frame should show it.
cv::Mat1f Predict(const Reference& reference, const Homography& toArea, cv::Size area) {
    const Homography toDouble = Homography::diag({2, 2, 1}) * toArea;
    // The mean scale from the reference to the doubled area picks the pyramid level nearest in
    // size, so that the warp neither skips pixels nor enlarges much: a scale of 0.5 takes level 1.
    // Drawing at double size and halving afterwards smooths what aliasing is left.
    const double scale = std::sqrt(cv::determinant(Jacobian(toDouble, cv::Point(reference.GetSize() / 2))));
    const int level = std::clamp(cvRound(-std::log2(scale)), 0, static_cast<int>(reference.pyramid.size()) - 1);
    const double grow = 1 << level;
    cv::Mat1b doubled;
    cv::warpPerspective(reference.pyramid[level], doubled, toDouble * Homography::diag({grow, grow, 1}), area * 2,
                        cv::INTER_LINEAR, cv::BORDER_REPLICATE);
    cv::Mat1f predicted;
    cv::pyrDown(cv::Mat1f(doubled), predicted);
    // Blurs in a row add by their squares: 0.8 and 1.1 together make about 1.36.
    cv::GaussianBlur(predicted, predicted, {}, std::hypot(Smoothing, UsualBlur));
    return predicted;
}

/// Every other pixel of the page, short of its rim, into which the blur carries whatever lies round it.
std::vector<Sample> TakeSamples(const cv::Mat1f& predicted, const Corners& outline) {
    constexpr int Rim = 3;
    const Homography toUnit = ToUnit(predicted.size());
    std::vector<Sample> samples;
    for (int row = Rim; row < predicted.rows - Rim; row += 2)
        for (int column = Rim; column < predicted.cols - Rim; column += 2) {
            const Point place = cv::Point(column, row);
            // The distance is signed, negative outside the outline, so this drops outside pixels
            // too.
            if (cv::pointPolygonTest(outline, place, true) < Rim)
                continue;
            const auto at = [&](int x, int y) -> double { return predicted(row + y, column + x); };
            // A slightly wider or narrower blur changes a picture in proportion to its curvature,
            // so this term takes up a lens blur other than the usual one.
            const double value = at(0, 0), curvature = at(1, 0) + at(-1, 0) + at(0, 1) + at(0, -1) - 4 * value;
            const double dx = (at(1, 0) - at(-1, 0)) / (2 * toUnit(0, 0));
            const double dy = (at(0, 1) - at(0, -1)) / (2 * toUnit(1, 1));
            const auto [x, y] = Map(toUnit, place);
            const double outward = dx * x + dy * y;
            // The order matters: FitAtLevel reads the first eight as entries of a homography, row
            // by row, and the ninth as `Contrast`.
            samples.push_back({place,
                               {dx * x, dx * y, dx, dy * x, dy * y, dy, -outward * x, -outward * y, value, 1, curvature,
                                value * x, value * y}});
        }
    return samples;
}

Coefficients Solve(const std::vector<Sample>& samples) {
    cv::Matx<double, Terms, Terms> normal;
    Coefficients right;
    for (const Sample& sample : samples)
        for (int i = 0; i < Terms; ++i) {
            const double weighted = sample.weight * sample.terms[i];
            right[i] += weighted * sample.seen;
            // The matrix is symmetric, so only its lower half is summed and then mirrored.
            for (int j = 0; j <= i; ++j)
                normal(i, j) += weighted * sample.terms[j];
        }
    cv::completeSymm(normal, true);
    // If the decomposition fails the result is all zeros, which the caller refuses for its lack of
    // contrast.
    return normal.solve(right, cv::DECOMP_CHOLESKY);
}

/// Takes weight from the samples that fit worst, such as those under a finger or a glare. Gives the misfit.
double Reweigh(std::vector<Sample>& samples, const Coefficients& fit) {
    std::vector<double> errors, seen;
    for (const Sample& sample : samples) {
        errors.push_back(std::pow(sample.seen - sample.terms.dot(fit), 2));
        seen.push_back(sample.seen);
    }
    std::vector<double> ranked = errors;
    const auto median = ranked.begin() + std::ssize(ranked) / 2;
    std::ranges::nth_element(ranked, median);
    // With a median squared error of 4 this is 81: an error of 81 halves the weight, and one of
    // 810 leaves a eleventh. Adding 1 keeps the divisor above zero when the fit is perfect.
    const double halfWeightError = 20 * *median + 1;
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i].weight = 1 / (1 + errors[i] / halfWeightError);
    cv::Scalar mean, deviation;
    cv::meanStdDev(seen, mean, deviation);
    // The mean squared error as a share of the variance seen, unweighted, so that covered parts
    // still count: 0 is a perfect fit. The floor avoids dividing by zero on a flat area.
    return cv::mean(errors)[0] / std::max(deviation[0] * deviation[0], 1e-6);
}

std::optional<Overlay> FitAtLevel(const Reference& reference, const Pyramid& frame, const Homography& guess,
                                  int level) {
    constexpr int Rounds = 6, Margin = 4, FewestSamples = 4 * Terms;
    const double shrink = 1.0 / (1 << level);
    const Homography toLevel = Homography::diag({shrink, shrink, 1}) * guess;
    const Corners corners = CornersOf(reference.GetSize());
    const cv::Rect bounds = cv::boundingRect(Map(toLevel, corners));
    const cv::Rect area =
        (bounds - cv::Point(Margin, Margin) + cv::Size(2 * Margin, 2 * Margin)) & cv::Rect({}, frame[level].size());
    if (area.empty())
        return std::nullopt;
    const Homography toArea = Shift(-area.tl()) * toLevel, toUnit = ToUnit(area.size());
    std::vector<Sample> samples = TakeSamples(Predict(reference, toArea, area.size()), Map(toArea, corners));
    if (samples.size() < FewestSamples)
        return std::nullopt;
    cv::Mat1f picture(frame[level](area));
    cv::GaussianBlur(picture, picture, {}, Smoothing);

    Homography correction = Homography::eye();
    double misfit = 1;
    for (int round = 0; round < Rounds; ++round) {
        cv::Mat1f corrected;
        // `correction` leads from a predicted pixel to its place in `picture`. Moving the frame
        // and not the prediction lets the samples' terms serve every round.
        cv::warpPerspective(picture, corrected, correction, area.size(), cv::INTER_LINEAR | cv::WARP_INVERSE_MAP,
                            cv::BORDER_REPLICATE);
        for (Sample& sample : samples)
            sample.seen = corrected(cv::Point(sample.place));
        const Coefficients fit = Solve(samples);
        // Refuses a page seen as its negative, a failed solution and NaN alike.
        if (!(fit[Contrast] > 0))
            return std::nullopt;
        misfit = Reweigh(samples, fit);
        // The motion terms come out multiplied by the contrast. With a contrast of 0.8, a third
        // term of 0.016 is a shift of 0.02 units, or 2 pixels in an area 200 wide.
        const Coefficients m = fit / fit[Contrast];
        const Homography step(1 + m[0], m[1], m[2], m[3], 1 + m[4], m[5], m[6], m[7], 1);
        // The step says how the prediction must move to match what was seen, so its inverse is
        // applied to the sampling, by way of unit coordinates and back.
        correction = correction * toUnit.inv() * step.inv() * toUnit;
    }
    // The correction holds in the area's pixels. Undoing `toArea` and applying `guess` brings it
    // to the full frame, whatever the level.
    const Homography found = guess * toArea.inv() * correction * toArea;
    return IsPlausible(found, reference.GetSize()) ? std::optional(Overlay{found, misfit}) : std::nullopt;
}

} // namespace

std::optional<Overlay> FitOverlay(const Reference& reference, const Pyramid& frame, const Homography& guess,
                                  double mostMisfit) {
    constexpr double LargestSide = 180;
    if (frame.size() < 2 || !IsPlausible(guess, reference.GetSize()) ||
        cv::contourArea(Map(guess, CornersOf(reference.GetSize()))) > LargestSide * LargestSide)
        return std::nullopt;
    // Half size allows for a larger error in the guess, but a small page may yield too few samples
    // there; the fine fit then starts from the guess itself.
    const auto coarse = FitAtLevel(reference, frame, guess, 1);
    const auto fine = FitAtLevel(reference, frame, coarse ? coarse->homography : guess, 0);
    return fine && fine->misfit <= mostMisfit ? fine : std::nullopt;
}

} // namespace soma::vision
