#include "engine/modules/vision/Features.h"

#include <map>
#include <numbers>
#include <numeric>

#include <opencv2/features2d.hpp>
#include <opencv2/imgproc.hpp>

namespace soma::vision {
namespace {

/// A view of a picture that is narrower by `tilt` along the direction `angle`: 2 is a slant of 60 degrees.
struct Slant {
    double size; ///< Of the picture's longer side before it is narrowed, in pixels.
    double tilt, angle;
    int mostFeatures;
};

std::vector<Slant> Slants() {
    // A feature survives about 30 degrees of slant, so these views reach past 70. The small views are for a page
    // that is far away or blurred, whose coarse features would lose against the fine ones in the large views.
    std::vector<Slant> slants{{800, 1, 0, 1500}, {280, 1, 0, 400}, {160, 1, 0, 300}};
    for (const auto& [size, tilt, directions] :
         {std::tuple(560., 1.8, 6), std::tuple(260., 1.8, 6), std::tuple(480., 3.2, 8)})
        for (int i = 0; i < directions; ++i)
            slants.push_back({size, tilt, std::numbers::pi * i / directions, static_cast<int>(size)});
    return slants;
}

Features DetectAtSlant(const cv::Mat1b& picture, const Slant& slant) {
    const Resized scaled = ResizeBy(picture, std::min(slant.size / std::max(picture.cols, picture.rows), 1.5));
    const double cos = std::cos(slant.angle), sin = std::sin(slant.angle);
    Homography turn(cos, -sin, 0, sin, cos, 0, 0, 0, 1);
    // In a small view every feature reaches over the page's edge, where there is most often a darker desk.
    constexpr int Margin = 16, Desk = 110;
    const cv::Rect box = cv::boundingRect(Map(turn, CornersOf(scaled.picture.size())));
    turn(0, 2) = Margin - box.x;
    turn(1, 2) = Margin - box.y;
    const cv::Size wide = box.size() + cv::Size(2 * Margin, 2 * Margin);
    const cv::Size narrow(cvCeil(wide.width / slant.tilt), wide.height);
    const auto slanted = [&](const cv::Mat1b& source, int outside) {
        cv::Mat1b result;
        cv::warpAffine(source, result, turn.get_minor<2, 3>(0, 0), wide, cv::INTER_LINEAR, cv::BORDER_CONSTANT,
                       outside);
        cv::resize(result, result, narrow, 0, 0, cv::INTER_AREA);
        return result;
    };

    const Homography narrowing = Resizing(1.0 * narrow.width / wide.width, 1);
    Features features;
    features.Detect({slanted(scaled.picture, Desk), narrowing * turn * scaled.fromOriginal}, slant.mostFeatures,
                    slanted(cv::Mat1b(scaled.picture.size(), 255), 0));
    return features;
}

/// So that a dim or hazy frame yields as many features as a bright one.
cv::Mat1b Stretched(const cv::Mat1b& picture) {
    constexpr double UsualContrast = 50, MostGain = 8;
    cv::Scalar mean, deviation;
    cv::meanStdDev(picture, mean, deviation);
    const double gain = std::clamp(UsualContrast / std::max(deviation[0], 1.0), 1.0, MostGain);
    cv::Mat1b stretched;
    picture.convertTo(stretched, -1, gain, (1 - gain) * mean[0] + (128 - mean[0]) * (1 - 1 / gain));
    return stretched;
}

/// The indices of the strongest features of each part of the picture, so that a busy desk cannot crowd out a pale page.
std::vector<int> EvenlySpread(const std::vector<cv::KeyPoint>& keys, cv::Size picture, int most) {
    const float cellSide = std::sqrt(static_cast<float>(picture.area()) / 100);
    std::vector<int> order(keys.size()), rankInCell(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater(), [&](int i) { return keys[i].response * keys[i].size; });
    std::map<std::pair<int, int>, int> counts;
    for (const int i : order)
        rankInCell[i] = counts[{cvFloor(keys[i].pt.x / cellSide), cvFloor(keys[i].pt.y / cellSide)}]++;
    std::ranges::stable_sort(order, {}, [&](int i) { return rankInCell[i]; });
    order.resize(std::min<std::size_t>(order.size(), most));
    return order;
}

} // namespace

void Features::Detect(const Resized& view, int most, const cv::Mat1b& mask) {
    constexpr double LeastContrast = 0.02, Steps = 512;
    std::vector<cv::KeyPoint> keys;
    cv::Mat1f described;
    cv::SIFT::create(0, 3, LeastContrast)->detectAndCompute(Stretched(view.picture), mask, keys, described);

    const Homography toOriginal = view.fromOriginal.inv();
    const std::vector<int> kept = EvenlySpread(keys, view.picture.size(), most);
    cv::Mat1b rows(static_cast<int>(kept.size()), described.cols);
    for (int row = 0; const int i : kept) {
        // Comparing square roots keeps a few strong edges from outweighing all else.
        cv::Mat1f root;
        cv::sqrt(described.row(i) / std::max(cv::sum(described.row(i))[0], 1.0), root);
        root.convertTo(rows.row(row++), CV_8U, Steps);
        points.push_back(Map(toOriginal, keys[i].pt));
        const float angle = glm::radians(keys[i].angle);
        const cv::Matx22f turn(std::cos(angle), -std::sin(angle), std::sin(angle), std::cos(angle));
        axes.push_back(Jacobian(toOriginal, keys[i].pt) * turn * keys[i].size);
    }
    descriptors.push_back(rows);
}

void Features::Append(const Features& other) {
    points.insert(points.end(), other.points.begin(), other.points.end());
    axes.insert(axes.end(), other.axes.begin(), other.axes.end());
    descriptors.push_back(other.descriptors);
}

Features LearnFeatures(const cv::Mat1b& picture) {
    const std::vector<Slant> slants = Slants();
    // A view takes up to a hundred MiB while its features are found, so only a few are looked at at once.
    constexpr double AtOnce = 4;
    std::vector<Features> views(slants.size());
    cv::parallel_for_(
        {0, static_cast<int>(slants.size())},
        [&](const cv::Range& range) {
            for (int i = range.start; i < range.end; ++i)
                views[i] = DetectAtSlant(picture, slants[i]);
        },
        AtOnce);
    // A book's pages keep these while AR is open: no room is left over.
    std::size_t count = 0;
    for (const Features& view : views)
        count += view.Count();
    Features features;
    features.points.reserve(count);
    features.axes.reserve(count);
    features.descriptors.reserve(count);
    for (const Features& view : views)
        features.Append(view);
    return features;
}

} // namespace soma::vision
