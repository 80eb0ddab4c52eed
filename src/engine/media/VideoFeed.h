#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/media/Codecs.h"

namespace soma {

/// The thread of a `VideoPlayer`: it opens a video and decodes a little ahead of the time that was last asked for.
class VideoFeed {
public:
    struct Delivery {
        /// The one to show at that time, unless it was delivered before.
        std::optional<codecs::Frame> frame;
        /// These go on without a gap from the start or the last seek.
        std::vector<Sound> sounds;
        double duration = 0;
        /// Whether decoding keeps up with that time.
        bool isReady = false;
        /// Whether the video has ended by then.
        bool isOver = false;
    };

    /// `location` is local (see Locations.h) or an http(s) address.
    VideoFeed(std::string location, bool wantsSound);

    /// Makes the thread end soon, so that destruction need not wait for it.
    void Cancel() { mThread.request_stop(); }
    void Seek(double time);
    /// With `waits` it blocks until the frame for that time has been decoded.
    Result<Delivery> Take(double time, bool waits);

private:
    void Run(std::stop_token stop, std::string location, bool wantsSound);
    Result<> Decode(codecs::Decoder& decoder, const std::stop_token& stop);
    /// These two let go of the lock while they decode.
    Result<> ReadFrame(codecs::Decoder& decoder, std::unique_lock<std::mutex>& lock);
    Result<> ReadSound(codecs::Decoder& decoder, std::unique_lock<std::mutex>& lock);
    bool NeedsFrame() const;
    bool NeedsSound() const;

    /// What has been decoded since the start or the last seek.
    struct Stretch {
        std::deque<codecs::Frame> frames;
        std::vector<Sound> sounds;
        /// The times up to which each has been decoded.
        double framesEnd = 0, soundEnd = 0;
        bool areFramesOver = false, isSoundOver = false;
        bool hasDelivered = false;
    };

    std::mutex mMutex;
    std::condition_variable_any mChanged;
    Stretch mStretch;
    std::optional<double> mSeekTo;
    double mTime = 0;
    double mDuration = 0;
    bool mHadFrame = false;
    Result<> mOutcome;
    std::jthread mThread;
};

} // namespace soma
