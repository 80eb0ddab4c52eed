/*
 * Builds several k-d trees over rows of bytes and searches them together for the rows nearest to a
 * query. The constructor numbers the rows and gives each tree its own ordering of those numbers,
 * which Divide splits in place, so that a node stands for one contiguous range. Search first walks
 * every tree down to a leaf, then follows the most promising of the branches it passed by, from
 * one queue shared by the trees. It changes no member, so searches need no lock.
 */
#include "engine/modules/vision/FeatureTrees.h"

#include <algorithm>
#include <numeric>
#include <queue>

#include <opencv2/core/utility.hpp>

namespace soma::vision {
namespace {

constexpr int LeafSize = 8, Sampled = 100, Candidates = 5;

// The arithmetic wraps at 2^32, which gives the low bits short periods, so the lowest eight are
// dropped.
std::uint32_t NextLot(std::uint32_t& lot) {
    lot = lot * 1664525u + 1013904223u;
    return lot >> 8;
}

} // namespace

FeatureTrees::FeatureTrees(const std::vector<Block>& blocks, int length, int trees) : mLength(length) {
    std::vector<int> rows;
    for (const Block& block : blocks) {
        // Every block starts a new chunk, so row numbers can skip: blocks of 70 and 10 rows start
        // at 0 and 128, and 70 to 127 name no row.
        mFirsts.push_back(static_cast<int>(mChunks.size()) << ChunkShift);
        for (int row = 0; row < block.count; ++row) {
            if ((row & ((1 << ChunkShift) - 1)) == 0)
                mChunks.push_back(block.rows + static_cast<std::ptrdiff_t>(row) * length);
            rows.push_back(mFirsts.back() + row);
        }
    }
    mChunks.shrink_to_fit();
    for (int i = 0; i < trees; ++i)
        mTrees.emplace_back().order = rows;
    rows = {};
    // Each tree is its own, so that a book of hundreds of pages is indexed in seconds.
    cv::parallel_for_({0, trees}, [&](const cv::Range& range) {
        for (int i = range.start; i < range.end; ++i) {
            Tree& tree = mTrees[i];
            // A fixed seed for each tree makes the same rows give the same trees, however the
            // threads share the work.
            std::uint32_t lot = 12345u + static_cast<std::uint32_t>(i);
            if (!tree.order.empty())
                Divide(tree, 0, static_cast<int>(tree.order.size()), lot);
            tree.nodes.shrink_to_fit();
        }
    });
}

/// Splits the rows along one of the dimensions in which they spread most, at their mean. Gives the node's index.
int FeatureTrees::Divide(Tree& tree, int first, int end, std::uint32_t& lot) {
    const int index = static_cast<int>(tree.nodes.size());
    // Pushed as a leaf, and overwritten below if the range is split. `~first` is negative even for
    // 0, which is what marks a leaf.
    tree.nodes.push_back({end, ~first, 0});
    if (end - first <= LeafSize)
        return index;
    // Large ranges are judged by a sample: 1000 rows are read in steps of 10, but 150 rows one by
    // one.
    const int step = std::max((end - first) / Sampled, 1);
    std::vector<double> sum(mLength), squares(mLength);
    int sampled = 0;
    for (int i = first; i < end; i += step, ++sampled) {
        const std::uint8_t* row = Row(tree.order[i]);
        for (int d = 0; d < mLength; ++d) {
            sum[d] += row[d];
            squares[d] += row[d] * row[d];
        }
    }
    std::vector<int> dimensions(mLength);
    std::iota(dimensions.begin(), dimensions.end(), 0);
    // The variance times the number sampled, which ranks the dimensions alike. The sort below
    // needs rows of at least `Candidates` numbers.
    const auto spread = [&](int d) { return squares[d] - sum[d] * sum[d] / sampled; };
    std::ranges::partial_sort(dimensions, dimensions.begin() + Candidates, std::greater(), spread);
    const int dimension = dimensions[NextLot(lot) % Candidates];
    auto split = static_cast<float>(sum[dimension] / sampled);
    const auto below = [&](int row) { return static_cast<float>(Row(row)[dimension]) < split; };
    int middle = static_cast<int>(std::partition(tree.order.begin() + first, tree.order.begin() + end, below) -
                                  tree.order.begin());
    // With an empty half, Divide would call itself on the same range without end.
    if (middle == first || middle == end) {
        // All alike in that dimension as far as the mean tells: halve them by rank instead.
        middle = first + (end - first) / 2;
        const auto byValue = [&](int a, int b) { return Row(a)[dimension] < Row(b)[dimension]; };
        std::nth_element(tree.order.begin() + first, tree.order.begin() + middle, tree.order.begin() + end, byValue);
        split = Row(tree.order[middle])[dimension];
    }
    // The lower half must be built first: its root then lands at `index + 1`, where Search expects
    // it.
    Divide(tree, first, middle, lot);
    const int high = Divide(tree, middle, end, lot);
    tree.nodes[index] = {high, dimension, split};
    return index;
}

float FeatureTrees::Distance(const std::uint8_t* query, int row) const {
    const std::uint8_t* other = Row(row);
    int sum = 0;
    for (int d = 0; d < mLength; ++d) {
        const int difference = query[d] - other[d];
        sum += difference * difference;
    }
    return static_cast<float>(sum);
}

std::vector<FeatureTrees::Neighbour> FeatureTrees::Search(const std::uint8_t* query, int k, int checks) const {
    struct Branch {
        float bound;
        int tree, node;
        bool operator>(const Branch& other) const { return bound > other.bound; }
    };
    std::priority_queue<Branch, std::vector<Branch>, std::greater<>> branches;
    std::vector<Neighbour> nearest;
    std::vector<int> seen;
    int checked = 0;
    const auto consider = [&](int row) {
        // Each tree holds all the rows, so a row met again must be neither counted nor listed
        // twice.
        if (std::ranges::find(seen, row) != seen.end())
            return;
        seen.push_back(row);
        ++checked;
        const Neighbour neighbour{row, Distance(query, row)};
        if (std::ssize(nearest) == k && neighbour.squaredDistance >= nearest.back().squaredDistance)
            return;
        if (std::ssize(nearest) == k)
            nearest.pop_back();
        nearest.insert(std::ranges::upper_bound(nearest, neighbour.squaredDistance, {}, &Neighbour::squaredDistance),
                       neighbour);
    };
    const auto descend = [&](int treeIndex, int node, float bound) {
        const Tree& tree = mTrees[treeIndex];
        while (tree.nodes[node].dimension >= 0) {
            const Node& split = tree.nodes[node];
            const float difference = static_cast<float>(query[split.dimension]) - split.split;
            // For a query value of 30 and a split at 50 the lower half is near, and the other
            // waits with 400 added to its bound.
            const int near = difference < 0 ? node + 1 : split.high, far = difference < 0 ? split.high : node + 1;
            branches.push({bound + difference * difference, treeIndex, far});
            node = near;
        }
        const Node& leaf = tree.nodes[node];
        for (int i = ~leaf.dimension; i < leaf.high; ++i)
            consider(tree.order[i]);
    };
    // One leaf of each tree is read whatever `checks` says, and the limit is tested only between
    // leaves, so the count can pass it.
    for (int tree = 0; tree < std::ssize(mTrees); ++tree)
        if (!mTrees[tree].nodes.empty())
            descend(tree, 0, 0);
    while (!branches.empty() && checked < checks) {
        const Branch branch = branches.top();
        branches.pop();
        if (std::ssize(nearest) == k && branch.bound >= nearest.back().squaredDistance)
            continue;
        descend(branch.tree, branch.node, branch.bound);
    }
    return nearest;
}

} // namespace soma::vision
