#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <unordered_set>

#include "engine/io/Picture.h"
#include "engine/tracking/Vision.h"

namespace soma {

/// What `PictureTarget::Compiled` gave of a picture, as read from `path`.
struct CompiledPicture {
    ByteView bytes;
    std::string_view path;
};

/// A printed picture as the tracker knows it. Copies are cheap and are the same target.
class PictureTarget {
public:
    /// Takes some tenths of a second: call it on a worker. Fails for a picture that is too plain to follow. Where
    /// `compiled` is given, what `Compiled` gave of this very picture, it is read in place of learning, in
    /// milliseconds; one that cannot be taken is warned of and the picture is learned.
    static Result<PictureTarget> Learn(const Picture& picture, std::optional<CompiledPicture> compiled = std::nullopt);
    /// Only from `compiled`: fails where it cannot be taken.
    static Result<PictureTarget> Recall(const Picture& picture, ByteView compiled);
    /// Learns the picture where what `Recall` was given of it, from `compiledPath`, was refused for `reason`, and warns
    /// of that as `Learn` does.
    static Result<PictureTarget> LearnInstead(const Picture& picture, std::string_view compiledPath,
                                              std::string_view reason);

    /// What learning yielded, to be kept beside the picture and given to `Learn`.
    Bytes Compiled() const;
    /// Where that is kept for the picture at `picturePath`, which may be an address.
    static std::string CompiledPath(std::string_view picturePath) { return std::string(picturePath) + ".features"; }
    /// What learning a PNG or JPEG file yields, as the player decodes it.
    static Result<Bytes> Compile(ByteView pictureFile);
    /// Writes that at `CompiledPath` beside the file: a kill leaves the file before it or the new one.
    [[nodiscard]] static Result<> CompileBeside(const std::string& picturePath);

    /// Never the same for two targets.
    int Id() const { return mLearned.id; }

private:
    friend class PictureTracker;
    static PictureTarget Numbered(std::shared_ptr<const vision::Target> learned);
    /// Takes some tenths of a second.
    static Result<PictureTarget> LearnPicture(const Picture& picture);
    explicit PictureTarget(vision::NumberedTarget learned) : mLearned(std::move(learned)) {}

    vision::NumberedTarget mLearned;
};

/// Finds printed pictures in a camera's frames and follows them. One thread may process frames while another changes
/// the targets, and a third prepares them.
class PictureTracker {
public:
    static Result<std::unique_ptr<PictureTracker>> Create();

    void Add(const PictureTarget& target);
    void Remove(const PictureTarget& target);
    /// While this many are followed, no others are looked for.
    void SetMostAtOnce(int count) { mMostAtOnce = count; }

    /// Whether every target that was added is in the index that a search goes through. Those removed are no longer
    /// found, but stay in it until it is made again.
    bool IsPrepared();
    /// Makes that index again, of all targets, unless it is so already. It takes a second or more for a book of
    /// hundreds of pages: call it on a worker.
    void Prepare();

    /// Frames come in the order they were taken. Following costs milliseconds, searching a tenth of a second or more;
    /// the first search after a change of the targets also prepares them.
    std::vector<Sighting> Process(const Picture& frame, const Lens& lens);

private:
    PictureTracker(vision::Module& module, std::unique_ptr<vision::Tracker> tracker)
        : mModule(module), mTracker(std::move(tracker)) {}

    /// With the lock held.
    bool IsPreparedLocked() const;

    vision::Module& mModule;
    std::unique_ptr<vision::Tracker> mTracker;
    std::mutex mTargetsMutex;
    std::vector<vision::NumberedTarget> mTargets;
    std::shared_ptr<const vision::Index> mIndex;
    /// The targets that `mIndex` was made of. It is asked about every target at every frame.
    std::unordered_set<int> mIndexed;
    std::atomic<int> mMostAtOnce = 1;
};

} // namespace soma
