#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stop_token>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Result.h"
#include "engine/media/Sound.h"

// What passes between the engine and its codecs module. Times are seconds from the start of the recording.
namespace soma::codecs {

struct Input {
    enum class Kind { File, Memory, Stream, Camera };

    Kind kind = Kind::File;
    /// A path or a device.
    std::string address;
    /// For `Memory`.
    Bytes bytes;
    /// For `Stream`, which the engine reads for the module, from a server: its size, and a read of at most as many
    /// bytes as the span holds, at an offset, that gives how many it read.
    std::uint64_t size = 0;
    std::function<Result<std::size_t>(std::uint64_t offset, std::span<std::uint8_t> to)> readAt;
    /// For `Camera`.
    Size cameraSize{0};
    /// A missing picture is an error. Missing sound is one only where no picture is wanted.
    bool wantsPictures = false, wantsSound = false;
    /// Makes a call that waits for a device fail at once.
    std::stop_token stop;
    /// How many seconds a device may stay silent.
    float timeout = 10;
    /// Where the sound is kept whole: the most seconds of it, beyond which it fails before it is converted. 0 for any.
    double mostSoundSeconds = 0;
};

/// The pixels of a `Picture`: RGBA, bottom row first.
struct Frame {
    double time = 0;
    Size size{0};
    Bytes pixels;
};

struct Samples {
    double time = 0;
    Sound sound;
};

/// Every call may block. The two streams are read independently, and each gives nothing at its end.
class Decoder {
public:
    virtual ~Decoder() = default;

    /// 0 when unknown.
    virtual double Duration() const = 0;
    virtual double FrameRate() const = 0;
    /// Passes over the frames that are over by `notBefore`, but never over the last.
    virtual Result<std::optional<Frame>> NextFrame(double notBefore) = 0;
    virtual Result<std::optional<Samples>> NextSamples() = 0;
    /// To that time or somewhat before it.
    virtual Result<> Seek(double time) = 0;
};

struct Output {
    std::string path;
    /// A file name whose extension chooses the format.
    std::string formatName;
    Size size{0};
    int frameRate = 0, frameCount = 0;
    /// The pixels of a `Frame`.
    std::function<Bytes(int index)> draw;
    const Sound& sound;
    /// Where a camera puts it, so that the file cannot play before it is whole.
    bool indexAtEnd = false;
};

/// Changes the speed of sound and keeps its pitch. It holds the last few milliseconds back, so the pieces it is given
/// must follow one another.
class Stretcher {
public:
    virtual ~Stretcher() = default;
    virtual Result<Sound> Stretch(const Sound& sound) = 0;
};

class Module {
public:
    virtual ~Module() = default;
    virtual Result<std::unique_ptr<Decoder>> Open(Input input) = 0;
    virtual Result<> Write(const Output& output) = 0;
    virtual Result<std::unique_ptr<Stretcher>> Stretch(float tempo) = 0;
};

// The engine's side. All load the module on first need, which takes a tenth of a second.

Result<std::unique_ptr<Decoder>> Open(Input input);
/// Loads the module now, and with `camera` what reads cameras too, so that a thread that must not wait can open them
/// later. A failure shows at that `Open`.
Result<> LoadAhead(bool camera);
Result<> Write(const Output& output);
/// `tempo` is from a quarter to four: 2 plays in half the time.
Result<std::unique_ptr<Stretcher>> Stretch(float tempo);

} // namespace soma::codecs
