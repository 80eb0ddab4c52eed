#include "engine/modules/vision/PageTracker.h"

#include <algorithm>

#include "engine/modules/vision/Recognition.h"

namespace soma::vision {

std::vector<Sighting> PageTracker::Process(const Pixels& pixels, const Lens& lens,
                                           const std::vector<NumberedTarget>& targets, int mostAtOnce) {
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
        Search(frame, unseen);

    std::vector<Sighting> sightings;
    for (Track& track : mTracks)
        sightings.push_back(track.Report(lens));
    return sightings;
}

void PageTracker::Search(const Pyramid& frame, const std::vector<NumberedTarget>& targets) {
    const Recognition recognition(frame, mFruitlessSearches++);
    const auto referenceOf = [&](std::size_t i) {
        return std::static_pointer_cast<const Reference>(targets[i].target);
    };
    std::vector<std::optional<Alignment>> found(targets.size());
    cv::parallel_for_({0, static_cast<int>(targets.size())}, [&](const cv::Range& range) {
        for (int i = range.start; i < range.end; ++i)
            found[i] = recognition.Find(*referenceOf(i));
    });

    // Only the best one: pages of one book can be alike enough for two to claim the same place.
    const auto best = std::ranges::max_element(found, {}, [](const auto& a) { return a ? a->support : 0; });
    if (*best) {
        const std::size_t index = best - found.begin();
        mTracks.emplace_back(targets[index].id, referenceOf(index), std::move(**best));
        mFruitlessSearches = 0;
    }
}

} // namespace soma::vision
