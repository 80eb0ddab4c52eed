/*
 * Gathers the features of all targets in one set of search trees and tells which pages a frame may
 * show. The constructor fixes the page order, then the feature numbering that follows it; Locate
 * turns such a number back into a page and a row. Suggest lets PairUp match the frame's features
 * against the trees, then keeps for each wanted page the largest group of pairs that agree on one
 * placement. The trees get pointers into the descriptors, which stay alive because each page
 * shares ownership of its reference.
 */
#include "engine/modules/vision/PageIndex.h"

#include <algorithm>
#include <set>
#include <unordered_set>

namespace soma::vision {
namespace {

/// A key of the page's content, so that the index and its lots are the same whatever order the pages came in.
std::size_t ContentKey(const Reference& reference) {
    constexpr std::size_t Enough = 4096;
    const cv::Mat1b& rows = reference.features.descriptors;
    const std::string_view bytes(reinterpret_cast<const char*>(rows.data), std::min(rows.total(), Enough));
    // The size is mixed in so that pages whose first 4096 bytes agree still differ if one has more
    // features.
    return std::hash<std::string_view>()(bytes) ^ rows.total();
}

} // namespace

/// Two alike features. Their axes tell how the target is sized, turned and slanted there, if the pair is a true one.
struct PageIndex::Pair {
    Point from, to;
    cv::Matx22f stretch;

    // Carries the step between both pairs on the target over to the frame and compares where it
    // lands. The miss may be 30 percent of the step, with 4 squared pixels on top for close pairs:
    // for a step of 100 pixels, 904 squared, or about 30 pixels. A pair foretells itself, so a
    // seed's group is never empty.
    bool Foretells(const Pair& other) const {
        constexpr float Slack = 0.3f;
        const Point step = stretch * (other.from - from);
        const Point miss = to + step - other.to;
        return miss.dot(miss) < Slack * Slack * step.dot(step) + 4;
    }
};

PageIndex::PageIndex(const std::vector<NumberedTarget>& targets) {
    constexpr int Trees = 3;
    for (const NumberedTarget& target : targets)
        mPages.push_back({target.id, std::static_pointer_cast<const Reference>(target.target)});
    // The id decides only between equal keys, such as those of two targets with the same picture.
    std::ranges::sort(mPages, {}, [](const Page& page) { return std::pair(ContentKey(*page.reference), page.id); });
    std::vector<FeatureTrees::Block> blocks;
    int count = 0, length = 0;
    for (const Page& page : mPages) {
        const cv::Mat1b& descriptors = page.reference->features.descriptors;
        // A block is just a pointer and a number of rows, so the rows must follow one another
        // without gaps.
        CV_Assert(descriptors.empty() || descriptors.isContinuous());
        blocks.push_back({descriptors.data, descriptors.rows});
        count += descriptors.rows;
        length = std::max(length, descriptors.cols);
    }
    // With so few features in all there are no trees; PairUp then finds no pairs and Suggest
    // returns nothing.
    if (count < 32)
        return;
    mTrees.emplace(blocks, length, Trees);
    for (std::size_t page = 0; page < mPages.size(); ++page)
        mPages[page].first = mTrees->Firsts()[page];
}

std::pair<int, int> PageIndex::Locate(int feature) const {
    // Finds the first page that starts after the feature and steps back one. With starts 0, 500,
    // 500 and 900, feature 600 gives page 2, row 100; page 1, which has no features, is passed
    // over. This needs the starts in ascending order.
    const auto after = std::ranges::upper_bound(mPages, feature, {}, &Page::first);
    const auto page = static_cast<int>(after - mPages.begin()) - 1;
    return {page, feature - mPages[page].first};
}

std::vector<PageIndex::Suggestion> PageIndex::Suggest(const Features& frame, std::span<const int> ids,
                                                      std::size_t most) const {
    const std::vector<std::vector<Pair>> pairs = PairUp(frame);
    const std::unordered_set<int> wanted(ids.begin(), ids.end());
    std::vector<Suggestion> suggestions;
    for (std::size_t index = 0; index < mPages.size(); ++index) {
        const Page& page = mPages[index];
        if (pairs[index].empty() || !wanted.contains(page.id))
            continue;
        Matches largest;
        for (const Pair& seed : pairs[index]) {
            Matches group;
            // Both directions must hold, since each pair predicts with its own stretch and one
            // wrong stretch could otherwise gather strangers. The work grows with the square of
            // the number of pairs.
            for (const Pair& other : pairs[index])
                if (seed.Foretells(other) && other.Foretells(seed))
                    group.Add(other.from, other.to);
            if (group.Count() > largest.Count())
                largest = std::move(group);
        }
        suggestions.push_back({page.id, page.reference, std::move(largest)});
    }
    // Stable, so that pages with equally large groups stay in the order of their content.
    std::ranges::stable_sort(suggestions, std::greater(),
                             [](const Suggestion& suggestion) { return suggestion.matches.Count(); });
    suggestions.resize(std::min(suggestions.size(), most));
    return suggestions;
}

std::vector<std::vector<PageIndex::Pair>> PageIndex::PairUp(const Features& frame) const {
    constexpr int Neighbours = 6, Checks = 48;
    constexpr float MostRatio = 0.92f;
    std::vector<std::vector<Pair>> pairs(mPages.size());
    if (!mTrees)
        return pairs;
    const auto count = static_cast<int>(frame.Count());
    std::vector<std::vector<FeatureTrees::Neighbour>> neighbours(count);
    // Each thread writes only the slots of its own range. The pass below is serial, because which
    // pair claims a spot depends on the order.
    cv::parallel_for_({0, count}, [&](const cv::Range& range) {
        for (int i = range.start; i < range.end; ++i)
            neighbours[i] = mTrees->Search(frame.descriptors[i], Neighbours, Checks);
    });
    // One spot can have several features; it still counts once.
    std::set<std::array<int, 5>> taken;
    for (int i = 0; i < count; ++i) {
        const std::vector<FeatureTrees::Neighbour>& nearest = neighbours[i];
        if (nearest.size() < 2)
            continue;
        const auto [page, row] = Locate(nearest[0].row);
        const Reference& reference = *mPages[page].reference;
        const Point place = reference.features.points[row];
        const auto isSamePlace = [&](const FeatureTrees::Neighbour& neighbour) {
            const auto [otherPage, otherRow] = Locate(neighbour.row);
            return otherPage == page && cv::norm(reference.features.points[otherRow] - place) < reference.samePlace;
        };
        // The same place is in the index once for each view, so the rival is the nearest that lies elsewhere: on
        // another page, or at another place of this one.
        std::size_t rival = 1;
        // Stops at the last neighbour at the latest, so `rival` is a valid index even when all of
        // them lie at the same place.
        while (rival < nearest.size() - 1 && isSamePlace(nearest[rival]))
            ++rival;
        const bool isEverywhereThere = isSamePlace(nearest[rival]);
        // Distances are squared, and so is the ratio: a best of 80 against a rival of 100 passes
        // with 6400 below 8464, while 95 fails with 9025.
        const bool isDistinct = nearest[0].squaredDistance < MostRatio * MostRatio * nearest[rival].squaredDistance;
        // A spot is a quarter of `samePlace` wide on the page and four pixels wide in the frame.
        // For a page 1000 pixels long, `samePlace` is 20 and a cell 5 pixels.
        const cv::Point cell = place * (4 / reference.samePlace);
        const cv::Point frameCell = frame.points[i] / 4;
        // The spot is claimed last, so a pair that does not stand out cannot block a later one.
        // The stretch undoes the feature's axes on the page, then applies those in the frame.
        if ((isDistinct || isEverywhereThere) && taken.insert({page, cell.x, cell.y, frameCell.x, frameCell.y}).second)
            pairs[page].push_back({place, frame.points[i], frame.axes[i] * reference.features.axes[row].inv()});
    }
    return pairs;
}

} // namespace soma::vision
