#include "engine/modules/vision/Features.h"

#include <map>
#include <numbers>
#include <numeric>
#include <set>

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
    constexpr double LeastContrast = 0.02;
    std::vector<cv::KeyPoint> keys;
    cv::Mat1f described;
    cv::SIFT::create(0, 3, LeastContrast)->detectAndCompute(Stretched(view.picture), mask, keys, described);

    const Homography toOriginal = view.fromOriginal.inv();
    for (const int i : EvenlySpread(keys, view.picture.size(), most)) {
        // Comparing square roots keeps a few strong edges from outweighing all else.
        cv::Mat1f row = described.row(i);
        cv::sqrt(row / std::max(cv::sum(row)[0], 1.0), row);
        descriptors.push_back(row);
        points.push_back(Map(toOriginal, keys[i].pt));
        const float angle = glm::radians(keys[i].angle);
        const cv::Matx22f turn(std::cos(angle), -std::sin(angle), std::sin(angle), std::cos(angle));
        axes.push_back(Jacobian(toOriginal, keys[i].pt) * turn * keys[i].size);
    }
}

FeatureIndex::FeatureIndex(const cv::Mat1b& picture)
    : mSamePlace(0.02f * static_cast<float>(std::max(picture.cols, picture.rows))) {
    const std::vector<Slant> slants = Slants();
    std::vector<Features> views(slants.size());
    cv::parallel_for_({0, static_cast<int>(slants.size())}, [&](const cv::Range& range) {
        for (int i = range.start; i < range.end; ++i)
            views[i] = DetectAtSlant(picture, slants[i]);
    });
    for (const Features& view : views) {
        mFeatures.points.insert(mFeatures.points.end(), view.points.begin(), view.points.end());
        mFeatures.axes.insert(mFeatures.axes.end(), view.axes.begin(), view.axes.end());
        mFeatures.descriptors.push_back(view.descriptors);
    }
    // The trees are drawn by lot; the same lots make every run alike.
    cv::theRNG() = cv::RNG();
    if (mFeatures.points.size() >= 32)
        mIndex = std::make_unique<cv::flann::Index>(mFeatures.descriptors, cv::flann::KDTreeIndexParams(4));
}

/// Two alike features. Their axes tell how the target is sized, turned and slanted there, if the pair is a true one.
struct FeatureIndex::Pair {
    Point from, to;
    cv::Matx22f stretch;

    bool Foretells(const Pair& other) const {
        constexpr float Slack = 0.3f;
        const Point step = stretch * (other.from - from);
        const Point miss = to + step - other.to;
        return miss.dot(miss) < Slack * Slack * step.dot(step) + 4;
    }
};

Matches FeatureIndex::Match(const Features& frame) const {
    const std::vector<Pair> pairs = PairUp(frame);
    Matches largest;
    for (const Pair& seed : pairs) {
        Matches group;
        for (const Pair& other : pairs)
            if (seed.Foretells(other) && other.Foretells(seed))
                group.Add(other.from, other.to);
        if (group.Count() > largest.Count())
            largest = std::move(group);
    }
    return largest;
}

std::vector<FeatureIndex::Pair> FeatureIndex::PairUp(const Features& frame) const {
    constexpr int Neighbours = 6, Checks = 48;
    constexpr float MostRatio = 0.92f;
    std::vector<Pair> pairs;
    if (!mIndex || frame.points.empty())
        return pairs;
    cv::Mat1i nearest;
    cv::Mat1f squaredDistances;
    std::unique_lock lock(mSearching);
    mIndex->knnSearch(frame.descriptors, nearest, squaredDistances, Neighbours, cv::flann::SearchParams(Checks));
    lock.unlock();

    // One spot can have several features; it still counts once.
    std::set<std::array<int, 4>> taken;
    for (int i = 0; i < nearest.rows; ++i) {
        const Point place = mFeatures.points[nearest(i, 0)];
        // The same place is in the index once for each view, so the rival is the nearest that lies elsewhere.
        int rival = 1;
        while (rival < Neighbours - 1 && cv::norm(mFeatures.points[nearest(i, rival)] - place) < mSamePlace)
            ++rival;
        const bool isEverywhereThere = cv::norm(mFeatures.points[nearest(i, rival)] - place) < mSamePlace;
        const bool isDistinct = squaredDistances(i, 0) < MostRatio * MostRatio * squaredDistances(i, rival);
        const cv::Point cell = place * (4 / mSamePlace);
        const cv::Point frameCell = frame.points[i] / 4;
        if ((isDistinct || isEverywhereThere) && taken.insert({cell.x, cell.y, frameCell.x, frameCell.y}).second)
            pairs.push_back({place, frame.points[i], frame.axes[i] * mFeatures.axes[nearest(i, 0)].inv()});
    }
    return pairs;
}

} // namespace soma::vision
