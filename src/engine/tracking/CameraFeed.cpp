/*
 * Frames go from a reading thread to a tracking thread, and the newest result waits for the caller
 * of `Newest`. `Offer` leaves each frame for the tracker and, unless the last one shown had
 * sightings, shows it at once; otherwise `TrackFrames` shows it together with what was found. A
 * film under a stepped clock has no reading thread, so the caller reads it through `Step`. `Stop`
 * has to come before `Streams` is destroyed, as the destructor does.
 */
#include "engine/tracking/CameraFeed.h"

#include <condition_variable>
#include <thread>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Threads.h"

namespace soma {

class CameraFeed::Streams {
public:
    Streams(FrameReader reader, std::stop_source stop);

    void SetTracker(std::shared_ptr<PictureTracker> tracker);
    std::shared_ptr<const CameraFrame> Newest();
    /// The threads end soon after; they are joined when this is destroyed.
    void Stop() { mStop.request_stop(); }

private:
    void ReadFrames();
    void TrackFrames();
    /// Reads the next frame of a film under a stepped clock.
    void Step();
    /// Logs a failure.
    std::optional<TimedPicture> Next();
    std::vector<Sighting> Track(const Picture& picture);
    /// Hands a new frame to the tracker. With the lock held.
    void Offer(Picture picture);
    /// With the lock held.
    void Publish(Picture picture, std::vector<Sighting> sightings);

    FrameReader mReader;
    std::stop_source mStop;
    bool mHasFailed = false;
    /// Of a film under a stepped clock, for when it has ended.
    std::optional<Picture> mLastRead;

    // Guards the tracker, the untracked picture and the newest frame. The reader and its failure
    // flag go without: the reading thread uses them or, where there is none, the caller of
    // `Newest`.
    std::mutex mMutex;
    std::condition_variable_any mChanged;
    std::shared_ptr<PictureTracker> mTracker;
    std::optional<Picture> mUntracked;
    std::shared_ptr<const CameraFrame> mNewest;

    // Declared last, so that they are joined before the members they use go. They watch `mStop`,
    // not the tokens of their own that a jthread offers.
    std::jthread mReading, mTracking;
};

Result<std::unique_ptr<CameraFeed>> CameraFeed::Open(const std::string& source, Size size) {
    const std::stop_source stop;
    auto reader = FrameReader::Open(source, stop.get_token(), size);
    if (!reader)
        return Fail(reader);
    return std::unique_ptr<CameraFeed>(new CameraFeed(std::make_unique<Streams>(std::move(*reader), stop)));
}

CameraFeed::CameraFeed(std::unique_ptr<Streams> streams) : mStreams(std::move(streams)) {}

CameraFeed::~CameraFeed() {
    mStreams->Stop();
    // Whoever closes the camera does not wait for the search: a worker does, and so does the end of the program.
    Workers::Post([streams = std::move(mStreams)] {});
}

void CameraFeed::SetTracker(std::shared_ptr<PictureTracker> tracker) {
    mStreams->SetTracker(std::move(tracker));
}

std::shared_ptr<const CameraFrame> CameraFeed::Newest() {
    return mStreams->Newest();
}

CameraFeed::Streams::Streams(FrameReader reader, std::stop_source stop)
    : mReader(std::move(reader)), mStop(std::move(stop)) {
    if (!Clock::FixedStep() || mReader.IsCamera())
        mReading = std::jthread([this] { Guarded([this] { ReadFrames(); }); });
    mTracking = std::jthread([this] { Guarded([this] { TrackFrames(); }); });
}

void CameraFeed::Streams::SetTracker(std::shared_ptr<PictureTracker> tracker) {
    const std::scoped_lock lock(mMutex);
    mTracker = std::move(tracker);
}

std::shared_ptr<const CameraFrame> CameraFeed::Streams::Newest() {
    // A thread that has run out stays joinable until it is joined, so a film that has a reading
    // thread is never stepped here.
    if (!mReading.joinable())
        Step();
    const std::scoped_lock lock(mMutex);
    return mNewest;
}

void CameraFeed::Streams::Step() {
    if (auto frame = Next())
        mLastRead = std::move(frame->picture);
    if (!mLastRead)
        return;
    const std::scoped_lock lock(mMutex);
    Offer(*mLastRead);
}

void CameraFeed::Streams::ReadFrames() {
    using Steady = std::chrono::steady_clock;
    do {
        const auto start = Steady::now();
        bool isEmpty = true;
        while (auto frame = Next()) {
            isEmpty = false;
            std::unique_lock lock(mMutex);
            const std::chrono::duration<double> due(mReader.IsCamera() ? 0 : frame->time);
            // The predicate is false throughout, so notifications do not cut the wait short; only
            // the due time or a stop ends it. The lock is free meanwhile. For a camera the time is
            // already past.
            mChanged.wait_until(lock, mStop.get_token(), start + due, [] { return false; });
            Offer(std::move(frame->picture));
        }
        // A pass without a frame comes of a failure, a stop or an empty film; rewinding after it
        // could go round without end.
        if (isEmpty)
            return;
    } while (mReader.Rewind());
}

void CameraFeed::Streams::TrackFrames() {
    std::unique_lock lock(mMutex);
    while (mChanged.wait(lock, mStop.get_token(), [this] { return mUntracked.has_value(); })) {
        Picture picture = *std::exchange(mUntracked, {});
        lock.unlock();
        auto sightings = Track(picture);
        lock.lock();
        // `Offer` has published before it leaves a picture here, so `mNewest` is not null. An
        // empty result is published once after a followed target is lost, which lets `Offer` show
        // frames directly again. Later empty results are dropped, since their pictures have been
        // shown and may be older than the newest.
        if (!sightings.empty() || !mNewest->sightings.empty())
            Publish(std::move(picture), std::move(sightings));
    }
}

std::optional<TimedPicture> CameraFeed::Streams::Next() {
    if (mHasFailed || mStop.stop_requested())
        return std::nullopt;
    auto frame = mReader.Next();
    mHasFailed = !frame;
    if (mHasFailed && !mStop.stop_requested())
        Log::Error("the camera has stopped: {}", frame.error());
    return std::move(frame).value_or(std::nullopt);
}

std::vector<Sighting> CameraFeed::Streams::Track(const Picture& picture) {
    std::unique_lock lock(mMutex);
    // The copy keeps the tracker alive through a search without the lock, even if `SetTracker`
    // replaces it meanwhile.
    const auto tracker = mTracker;
    lock.unlock();
    return tracker ? tracker->Process(picture, Lens::Usual(picture.GetSize())) : std::vector<Sighting>();
}

void CameraFeed::Streams::Offer(Picture picture) {
    if (!mNewest || mNewest->sightings.empty())
        Publish(picture, {});
    // Replaces a picture not yet taken: if frames 6, 7 and 8 come while 5 is searched, 8 is next.
    mUntracked = std::move(picture);
    mChanged.notify_all();
}

void CameraFeed::Streams::Publish(Picture picture, std::vector<Sighting> sightings) {
    const Lens lens = Lens::Usual(picture.GetSize());
    mNewest = std::make_shared<CameraFrame>(CameraFrame{.index = mNewest ? mNewest->index + 1 : 0,
                                                        .picture = std::move(picture),
                                                        .lens = lens,
                                                        .sightings = std::move(sightings)});
}

} // namespace soma
