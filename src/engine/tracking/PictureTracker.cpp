#include "engine/tracking/PictureTracker.h"

#include "engine/core/Log.h"
#include "engine/core/Memory.h"
#include "engine/io/Files.h"
#include "engine/io/Module.h"

namespace soma {
namespace {

vision::Pixels PixelsOf(const Picture& picture) {
    return {picture.GetSize(), picture.Channels(), picture.Pixels()};
}

/// For a process that knows pages. Learning one, and searching a frame for them, takes some hundreds of MiB for a
/// moment, in pieces among which the pages' own lie; without giving large blocks back at once the process would go on
/// holding much of them.
Result<vision::Module*> OpenForPages() {
    memory::GiveBackLargeBlocksAtOnce(128 << 10);
    return OpenModule<vision::Module>("vision");
}

} // namespace

PictureTarget PictureTarget::Numbered(std::shared_ptr<const vision::Target> learned) {
    static std::atomic<int> lastId = 0;
    return PictureTarget({++lastId, std::move(learned)});
}

Result<PictureTarget> PictureTarget::Recall(const Picture& picture, ByteView compiled) {
    const auto module = OpenForPages();
    if (!module)
        return Fail(module);
    auto recalled = (*module)->Recall(PixelsOf(picture), compiled);
    if (!recalled)
        return Fail(recalled);
    return Numbered(std::move(*recalled));
}

Bytes PictureTarget::Compiled() const {
    return OpenModule<vision::Module>("vision").value()->Compile(*mLearned.target);
}

Result<Bytes> PictureTarget::Compile(ByteView pictureFile) {
    const auto picture = Picture::Decode(pictureFile);
    const auto learned = picture ? Learn(*picture) : Fail(picture);
    if (!learned)
        return Fail(learned);
    return learned->Compiled();
}

Result<> PictureTarget::CompileBeside(const std::string& picturePath) {
    const auto file = Files::Read(picturePath);
    const auto compiled = file ? Compile(*file) : Fail(file);
    if (!compiled)
        return Fail("{}: {}", picturePath, compiled.error());
    return Files::Write(CompiledPath(picturePath), *compiled);
}

Result<PictureTarget> PictureTarget::Learn(const Picture& picture, std::optional<CompiledPicture> compiled) {
    if (compiled) {
        auto recalled = Recall(picture, compiled->bytes);
        if (recalled)
            return recalled;
        return LearnInstead(picture, compiled->path, recalled.error());
    }
    return LearnPicture(picture);
}

Result<PictureTarget> PictureTarget::LearnInstead(const Picture& picture, std::string_view compiledPath,
                                                  std::string_view reason) {
    Log::Warning("{} is not taken, and its picture is learned: {}", compiledPath, reason);
    return LearnPicture(picture);
}

Result<PictureTarget> PictureTarget::LearnPicture(const Picture& picture) {
    const auto module = OpenForPages();
    if (!module)
        return Fail(module);
    // So that a book does not go on holding what each page took for a moment.
    auto learned = (*module)->Learn(PixelsOf(picture));
    memory::GiveBackFreedNow();
    if (!learned)
        return Fail(learned);
    return Numbered(std::move(*learned));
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
