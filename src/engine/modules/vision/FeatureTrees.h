#pragma once

#include <cstdint>
#include <vector>

namespace soma::vision {

/// Randomised k-d trees over rows of bytes that it does not own, searched best bin first for the nearest rows. Beside
/// the rows it holds about eight bytes a row, and as many again for each tree.
class FeatureTrees {
public:
    /// Each row has `length` bytes and lives as long as the trees.
    FeatureTrees(std::vector<const std::uint8_t*> rows, int length, int trees);

    struct Neighbour {
        int row = -1;
        float squaredDistance = 0;
    };
    /// The `k` nearest that it meets while it compares `query` with no more than about `checks` rows, the nearest
    /// first. Any number of threads may search at once.
    std::vector<Neighbour> Search(const std::uint8_t* query, int k, int checks) const;

private:
    /// A leaf when `dimension` is below zero: then `low` and `high` are its rows in `mOrder`.
    struct Node {
        int low, high;
        int dimension;
        float split;
    };
    struct Tree {
        std::vector<int> order;
        std::vector<Node> nodes;
    };

    int Divide(Tree& tree, int first, int end, std::uint32_t& lot);
    float Distance(const std::uint8_t* query, int row) const;

    std::vector<const std::uint8_t*> mRows;
    int mLength;
    std::vector<Tree> mTrees;
};

} // namespace soma::vision
