#pragma once

#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/io/Picture.h"

namespace soma {

namespace codecs {
class Decoder;
}

struct TimedPicture {
    /// Seconds since the first frame.
    double time = 0;
    Picture picture;
};

/// The frames of a camera, a video file or a still picture, one after the other. Opening and reading block, so they
/// belong on a thread of their own. Only a camera sets a pace: a file is read as fast as it is asked for.
class FrameReader {
public:
    /// `source` is a camera's number ("0") or device ("/dev/video0"), or the path of a video, PNG or JPEG file. `stop`
    /// makes a call that waits for a camera fail at once. A camera takes the size nearest to `cameraSize` that it has.
    static Result<FrameReader> Open(const std::string& source, std::stop_token stop = {}, Size cameraSize = {640, 480});
    /// Loads what the first `Open` of `source` needs, which takes a tenth of a second or more: for a worker, so that
    /// the main thread may open it without waiting.
    static Result<> LoadAhead(const std::string& source);
    /// The devices of this computer's cameras.
    static std::vector<std::string> Cameras();

    FrameReader(FrameReader&&) noexcept;
    FrameReader& operator=(FrameReader&&) noexcept;
    ~FrameReader();

    bool IsCamera() const { return mIsCamera; }
    bool IsStill() const { return !mDecoder; }
    double FrameRate() const;

    /// RGBA. Nothing at the end of a video; a still picture comes again for ever.
    Result<std::optional<TimedPicture>> Next();
    /// Takes a video back to its start.
    Result<> Rewind();

private:
    FrameReader();

    std::unique_ptr<codecs::Decoder> mDecoder;
    bool mIsCamera = false;
    std::optional<double> mFirstTime;
    Picture mStill;
    int mStillCount = 0;
};

} // namespace soma
