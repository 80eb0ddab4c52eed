#pragma once

#include <condition_variable>
#include <thread>

#include "engine/media/FrameReader.h"
#include "engine/tracking/PictureTracker.h"

namespace soma {

/// A camera's picture, and what the tracker saw in it.
struct CameraFrame {
    /// Never the same for two frames of a feed.
    int index = 0;
    Picture picture;
    Lens lens;
    /// The degrees by which the picture must turn to stand upright on the screen; 0 on a desktop.
    float orientation = 0;
    std::vector<Sighting> sightings;
};

/// Takes the frames of a camera through a tracker, off the main thread, and keeps only the newest. While a target is
/// followed a frame comes with its sightings, so that picture and model move as one. While the tracker searches, which
/// is slow, frames pass it by.
///
/// A video file plays at its own pace, again and again. Under a stepped clock it gives its next frame to each call of
/// `Newest` instead, and its last frame stays; the tracker takes them as it takes a camera's, so that no frame waits
/// for a search.
class CameraFeed {
public:
    /// `source` is as for `FrameReader`. A camera takes the size nearest to `size` that it has.
    static Result<std::unique_ptr<CameraFeed>> Open(const std::string& source, Size size);
    ~CameraFeed();

    /// Null for none.
    void SetTracker(std::shared_ptr<PictureTracker> tracker);
    /// Null until the first has come. Call it once a frame.
    std::shared_ptr<const CameraFrame> Newest();

private:
    CameraFeed(FrameReader reader, std::stop_source stop);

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

    std::mutex mMutex;
    std::condition_variable_any mChanged;
    std::shared_ptr<PictureTracker> mTracker;
    std::optional<Picture> mUntracked;
    std::shared_ptr<const CameraFrame> mNewest;

    std::jthread mReading, mTracking;
};

} // namespace soma
