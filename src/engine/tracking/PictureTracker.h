#pragma once

#include <atomic>
#include <mutex>

#include "engine/io/Picture.h"
#include "engine/tracking/Vision.h"

namespace soma {

/// A printed picture as the tracker knows it. Copies are cheap and are the same target.
class PictureTarget {
public:
    /// Takes some tenths of a second: call it on a worker. Fails for a picture that is too plain to follow.
    static Result<PictureTarget> Learn(const Picture& picture);

    /// Never the same for two targets.
    int Id() const { return mLearned.id; }

private:
    friend class PictureTracker;
    explicit PictureTarget(vision::NumberedTarget learned) : mLearned(std::move(learned)) {}

    vision::NumberedTarget mLearned;
};

/// Finds printed pictures in a camera's frames and follows them. One thread may process frames while another changes
/// the targets.
class PictureTracker {
public:
    static Result<std::unique_ptr<PictureTracker>> Create();

    void Add(const PictureTarget& target);
    void Remove(const PictureTarget& target);
    /// While this many are followed, no others are looked for.
    void SetMostAtOnce(int count) { mMostAtOnce = count; }

    /// Frames come in the order they were taken. Following costs milliseconds, searching a tenth of a second or more.
    std::vector<Sighting> Process(const Picture& frame, const Lens& lens);

private:
    explicit PictureTracker(std::unique_ptr<vision::Tracker> tracker) : mTracker(std::move(tracker)) {}

    std::unique_ptr<vision::Tracker> mTracker;
    std::mutex mTargetsMutex;
    std::vector<vision::NumberedTarget> mTargets;
    std::atomic<int> mMostAtOnce = 1;
};

} // namespace soma
