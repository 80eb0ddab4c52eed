#pragma once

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
    /// Returns at once: a search under way, which may take a tenth of a second or more, ends on a worker, and what it
    /// found is dropped.
    ~CameraFeed();

    /// Null for none.
    void SetTracker(std::shared_ptr<PictureTracker> tracker);
    /// Null until the first has come. Call it once a frame.
    std::shared_ptr<const CameraFrame> Newest();

private:
    /// The threads that read and track, and what they share; it outlives the feed until they have ended.
    class Streams;

    explicit CameraFeed(std::unique_ptr<Streams> streams);

    std::unique_ptr<Streams> mStreams;
};

} // namespace soma
