#include "engine/tracking/CameraFeed.h"

#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace soma {

Result<std::unique_ptr<CameraFeed>> CameraFeed::Open(const std::string& source, Size size) {
    const std::stop_source stop;
    auto reader = FrameReader::Open(source, stop.get_token(), size);
    if (!reader)
        return Fail(reader);
    return std::unique_ptr<CameraFeed>(new CameraFeed(std::move(*reader), stop));
}

CameraFeed::CameraFeed(FrameReader reader, std::stop_source stop) : mReader(std::move(reader)), mStop(std::move(stop)) {
    if (!Clock::FixedStep() || mReader.IsCamera())
        mReading = std::jthread([this] { Guarded([this] { ReadFrames(); }); });
    mTracking = std::jthread([this] { Guarded([this] { TrackFrames(); }); });
}

CameraFeed::~CameraFeed() {
    mStop.request_stop();
}

void CameraFeed::SetTracker(std::shared_ptr<PictureTracker> tracker) {
    const std::scoped_lock lock(mMutex);
    mTracker = std::move(tracker);
}

std::shared_ptr<const CameraFrame> CameraFeed::Newest() {
    if (!mReading.joinable())
        Step();
    const std::scoped_lock lock(mMutex);
    return mNewest;
}

void CameraFeed::Step() {
    if (auto frame = Next())
        mLastRead = std::move(frame->picture);
    if (!mLastRead)
        return;
    const std::scoped_lock lock(mMutex);
    Offer(*mLastRead);
}

void CameraFeed::ReadFrames() {
    using Steady = std::chrono::steady_clock;
    do {
        const auto start = Steady::now();
        bool isEmpty = true;
        while (auto frame = Next()) {
            isEmpty = false;
            std::unique_lock lock(mMutex);
            const std::chrono::duration<double> due(mReader.IsCamera() ? 0 : frame->time);
            mChanged.wait_until(lock, mStop.get_token(), start + due, [] { return false; });
            Offer(std::move(frame->picture));
        }
        if (isEmpty)
            return;
    } while (mReader.Rewind());
}

void CameraFeed::TrackFrames() {
    std::unique_lock lock(mMutex);
    while (mChanged.wait(lock, mStop.get_token(), [this] { return mUntracked.has_value(); })) {
        Picture picture = *std::exchange(mUntracked, {});
        lock.unlock();
        auto sightings = Track(picture);
        lock.lock();
        if (!sightings.empty() || !mNewest->sightings.empty())
            Publish(std::move(picture), std::move(sightings));
    }
}

std::optional<TimedPicture> CameraFeed::Next() {
    if (mHasFailed || mStop.stop_requested())
        return std::nullopt;
    auto frame = mReader.Next();
    mHasFailed = !frame;
    if (mHasFailed && !mStop.stop_requested())
        Log::Error("the camera has stopped: {}", frame.error());
    return std::move(frame).value_or(std::nullopt);
}

std::vector<Sighting> CameraFeed::Track(const Picture& picture) {
    std::unique_lock lock(mMutex);
    const auto tracker = mTracker;
    lock.unlock();
    return tracker ? tracker->Process(picture, Lens::Usual(picture.GetSize())) : std::vector<Sighting>();
}

void CameraFeed::Offer(Picture picture) {
    if (!mNewest || mNewest->sightings.empty())
        Publish(picture, {});
    mUntracked = std::move(picture);
    mChanged.notify_all();
}

void CameraFeed::Publish(Picture picture, std::vector<Sighting> sightings) {
    const Lens lens = Lens::Usual(picture.GetSize());
    mNewest = std::make_shared<CameraFrame>(CameraFrame{.index = mNewest ? mNewest->index + 1 : 0,
                                                        .picture = std::move(picture),
                                                        .lens = lens,
                                                        .sightings = std::move(sightings)});
}

} // namespace soma
