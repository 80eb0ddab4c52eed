#include "engine/tracking/PictureTracker.h"

#include "engine/io/Module.h"

namespace soma {
namespace {

vision::Pixels PixelsOf(const Picture& picture) {
    return {picture.GetSize(), picture.Channels(), picture.Pixels()};
}

} // namespace

Result<PictureTarget> PictureTarget::Learn(const Picture& picture) {
    static std::atomic<int> lastId = 0;
    const auto module = OpenModule<vision::Module>("vision");
    if (!module)
        return Fail(module);
    auto learned = (*module)->Learn(PixelsOf(picture));
    if (!learned)
        return Fail(learned);
    return PictureTarget({++lastId, std::move(*learned)});
}

Result<std::unique_ptr<PictureTracker>> PictureTracker::Create() {
    const auto module = OpenModule<vision::Module>("vision");
    if (!module)
        return Fail(module);
    return std::unique_ptr<PictureTracker>(new PictureTracker((*module)->NewTracker()));
}

void PictureTracker::Add(const PictureTarget& target) {
    Remove(target);
    const std::scoped_lock lock(mTargetsMutex);
    mTargets.push_back(target.mLearned);
}

void PictureTracker::Remove(const PictureTarget& target) {
    const std::scoped_lock lock(mTargetsMutex);
    std::erase_if(mTargets, [&](const vision::NumberedTarget& known) { return known.id == target.Id(); });
}

std::vector<Sighting> PictureTracker::Process(const Picture& frame, const Lens& lens) {
    std::unique_lock lock(mTargetsMutex);
    const auto targets = mTargets;
    lock.unlock();
    return mTracker->Process(PixelsOf(frame), lens, targets, mMostAtOnce);
}

} // namespace soma
