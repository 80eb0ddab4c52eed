#pragma once

#include <cstdint>
#include <vector>

namespace soma::vision {

/// Randomised k-d trees over rows of bytes that it does not own, searched best bin first for the nearest rows. Beside
/// the rows it holds about ten bytes a row for each tree.
class FeatureTrees {
public:
    /// Rows one after the other, each of the trees' length.
    struct Block {
        const std::uint8_t* rows;
        int count;
    };
    /// The rows live as long as the trees.
    FeatureTrees(const std::vector<Block>& blocks, int length, int trees);

    /// The number of the first row of each block; the others of a block follow it.
    const std::vector<int>& Firsts() const { return mFirsts; }

    struct Neighbour {
        int row = -1;
        float squaredDistance = 0;
    };
    /// The `k` nearest that it meets while it compares `query` with no more than about `checks` rows, the nearest
    /// first. Any number of threads may search at once.
    std::vector<Neighbour> Search(const std::uint8_t* query, int k, int checks) const;

private:
    /// A leaf when `dimension` is below zero: then its rows are those from `~dimension` to `high` in the tree's order.
    /// Otherwise its lower half is the node that follows it, and `high` the other.
    struct Node {
        int high;
        int dimension;
        float split;
    };
    struct Tree {
        std::vector<int> order;
        std::vector<Node> nodes;
    };
    /// Rows are numbered in chunks, so that a pointer is held for many rows and not for each.
    static constexpr int ChunkShift = 6;

    int Divide(Tree& tree, int first, int end, std::uint32_t& lot);
    const std::uint8_t* Row(int row) const {
        return mChunks[row >> ChunkShift] + static_cast<std::ptrdiff_t>(row & ((1 << ChunkShift) - 1)) * mLength;
    }
    float Distance(const std::uint8_t* query, int row) const;

    std::vector<const std::uint8_t*> mChunks;
    std::vector<int> mFirsts;
    int mLength;
    std::vector<Tree> mTrees;
};

} // namespace soma::vision
