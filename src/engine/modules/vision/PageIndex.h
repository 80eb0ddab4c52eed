#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/modules/vision/FeatureTrees.h"
#include "engine/modules/vision/Reference.h"

namespace soma::vision {

/// The features of all targets in one index, so that a frame is searched once however many pages a book has.
class PageIndex : public Index {
public:
    explicit PageIndex(const std::vector<NumberedTarget>& targets);

    struct Suggestion {
        int id;
        std::shared_ptr<const Reference> reference;
        /// From the target to the frame: the largest group of alike features that agree on where it is.
        Matches matches;
    };
    /// Of the targets among `ids`, at most `most`, those with the largest groups first.
    std::vector<Suggestion> Suggest(const Features& frame, std::span<const int> ids, std::size_t most) const;

private:
    struct Page {
        int id;
        std::shared_ptr<const Reference> reference;
        /// The number of its first feature in the trees.
        int first = 0;
    };
    struct Pair;
    /// For each page, the pairs of a frame's feature with the page's one that is most like it, where that stands out.
    std::vector<std::vector<Pair>> PairUp(const Features& frame) const;
    /// The page of a feature, and its number on that page.
    std::pair<int, int> Locate(int feature) const;

    std::vector<Page> mPages;
    /// Over the features of all pages, one page after the other. It reads them where the pages keep them.
    std::optional<FeatureTrees> mTrees;
};

} // namespace soma::vision
