#include "engine/modules/vision/PageTracker.h"

#include <algorithm>

#include "engine/modules/vision/Recognition.h"

namespace soma::vision {

std::vector<Sighting> PageTracker::Process(const Pixels& pixels, const Lens& lens,
                                           const std::vector<NumberedTarget>& targets, const Index& index,
                                           int mostAtOnce) {
    if (std::min(pixels.size.x, pixels.size.y) < 32)
        return {};
    const Pyramid frame = BuildPyramid(ToGrey(pixels));
    std::vector<NumberedTarget> unseen = targets;
    std::vector<Track> followed;
    for (Track& track : mTracks) {
        const auto target = std::ranges::find(unseen, track.Id(), &NumberedTarget::id);
        if (target != unseen.end() && track.Follow(mPrevious, frame)) {
            unseen.erase(target);
            followed.push_back(std::move(track));
        }
    }
    mTracks = std::move(followed);
    mPrevious = frame;
    if (std::ssize(mTracks) < mostAtOnce && !unseen.empty())
        Search(frame, unseen, static_cast<const PageIndex&>(index));

    std::vector<Sighting> sightings;
    for (Track& track : mTracks)
        sightings.push_back(track.Report(lens));
    return sightings;
}

void PageTracker::Search(const Pyramid& frame, const std::vector<NumberedTarget>& targets, const PageIndex& index) {
    // Each costs a search of patches all over the frame. A book of no more pages has them all tried, also on the
    // frame's bright sheets when no feature points to them.
    constexpr std::size_t MostCandidates = 4;
    const Recognition recognition(frame, mFruitlessSearches++);
    std::vector<int> ids;
    for (const NumberedTarget& target : targets)
        ids.push_back(target.id);
    std::vector<PageIndex::Suggestion> candidates = index.Suggest(recognition.Seen(), ids, MostCandidates);
    if (targets.size() <= MostCandidates)
        for (const NumberedTarget& target : targets)
            if (std::ranges::find(candidates, target.id, &PageIndex::Suggestion::id) == candidates.end())
                candidates.push_back({target.id, std::static_pointer_cast<const Reference>(target.target), {}});
    std::vector<std::optional<Alignment>> found(candidates.size());
    cv::parallel_for_({0, static_cast<int>(candidates.size())}, [&](const cv::Range& range) {
        for (int i = range.start; i < range.end; ++i)
            found[i] = recognition.Find(*candidates[i].reference, candidates[i].matches);
    });

    // Only the best one: pages of one book can be alike enough for two to claim the same place.
    const auto best = std::ranges::max_element(found, {}, [](const auto& a) { return a ? a->support : 0; });
    if (best != found.end() && *best) {
        const PageIndex::Suggestion& chosen = candidates[best - found.begin()];
        mTracks.emplace_back(chosen.id, chosen.reference, std::move(**best));
        mFruitlessSearches = 0;
    }
}

} // namespace soma::vision
