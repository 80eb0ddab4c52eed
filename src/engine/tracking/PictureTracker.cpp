#include "engine/tracking/PictureTracker.h"

#include "engine/core/Memory.h"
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
    // Learning takes some hundreds of MiB for a moment, in pieces among which the page's own lie. Without these the
    // process would go on holding much of them, for every page of a book.
    memory::GiveBackLargeBlocksAtOnce(128 << 10);
    auto learned = (*module)->Learn(PixelsOf(picture));
    memory::GiveBackFreedNow();
    if (!learned)
        return Fail(learned);
    return PictureTarget({++lastId, std::move(*learned)});
}

Result<std::unique_ptr<PictureTracker>> PictureTracker::Create() {
    const auto module = OpenModule<vision::Module>("vision");
    if (!module)
        return Fail(module);
    return std::unique_ptr<PictureTracker>(new PictureTracker(**module, (*module)->NewTracker()));
}

void PictureTracker::Add(const PictureTarget& target) {
    Remove(target);
    const std::scoped_lock lock(mTargetsMutex);
    mTargets.push_back(target.mLearned);
}

void PictureTracker::Remove(const PictureTarget& target) {
    const std::scoped_lock lock(mTargetsMutex);
    std::erase_if(mTargets, [&](const vision::NumberedTarget& known) { return known.id == target.Id(); });
    // The index holds its targets until it is made again; without targets there is nothing to make.
    if (mTargets.empty()) {
        mIndex.reset();
        mIndexed.clear();
    }
}

bool PictureTracker::IsPrepared() {
    const std::scoped_lock lock(mTargetsMutex);
    return IsPreparedLocked();
}

bool PictureTracker::IsPreparedLocked() const {
    return mIndex && std::ranges::all_of(
                         mTargets, [&](const vision::NumberedTarget& target) { return mIndexed.contains(target.id); });
}

void PictureTracker::Prepare() {
    std::unique_lock lock(mTargetsMutex);
    if (IsPreparedLocked() && mIndexed.size() == mTargets.size())
        return;
    const auto targets = mTargets;
    lock.unlock();
    auto index = mModule.IndexOf(targets);
    lock.lock();
    mIndex = std::move(index);
    mIndexed.clear();
    for (const vision::NumberedTarget& target : targets)
        mIndexed.insert(target.id);
}

std::vector<Sighting> PictureTracker::Process(const Picture& frame, const Lens& lens) {
    if (!IsPrepared())
        Prepare();
    std::unique_lock lock(mTargetsMutex);
    const auto targets = mTargets;
    const auto index = mIndex;
    lock.unlock();
    // The last target may have been removed meanwhile.
    if (!index)
        return {};
    return mTracker->Process(PixelsOf(frame), lens, targets, *index, mMostAtOnce);
}

} // namespace soma
