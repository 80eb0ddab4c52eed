/*
 * Gives pictures one after another from a still image, a video file or a camera. `Open` decides
 * which it is: a still is kept as one converted picture without a decoder, and the other two are
 * read through a codecs decoder. The later calls tell a still by the decoder it lacks.
 */
#include "engine/media/FrameReader.h"

#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/media/Codecs.h"

namespace soma {
namespace {

constexpr std::string_view DevicePrefix = "/dev/video";
constexpr double StillRate = 30;

bool IsPictureFile(std::string_view path) {
    const std::string extension = strings::Lower(paths::Extension(path));
    return extension == ".png" || extension == ".jpg" || extension == ".jpeg";
}

/// A camera's number is the device of that number.
std::string AddressOf(const std::string& source) {
    // "2" becomes "/dev/video2"; a source that does not parse as an unsigned number is kept as it
    // stands.
    const auto number = strings::Parse<unsigned>(source);
    return number ? fmt::format("{}{}", DevicePrefix, *number) : source;
}

} // namespace

// These are defined here because destroying the decoder needs its complete type, which this file
// includes.
FrameReader::FrameReader() = default;
FrameReader::FrameReader(FrameReader&&) noexcept = default;
FrameReader& FrameReader::operator=(FrameReader&&) noexcept = default;
FrameReader::~FrameReader() = default;

Result<FrameReader> FrameReader::Open(const std::string& source, std::stop_token stop, Size cameraSize) {
    FrameReader reader;
    if (IsPictureFile(source)) {
        const auto still = Picture::Load(source);
        if (!still)
            return Fail(still);
        reader.mStill = still->Converted(PixelFormat::RGBA32);
        return reader;
    }

    const std::string address = AddressOf(source);
    reader.mIsCamera = address.starts_with(DevicePrefix);
    // Checked before the codecs module is asked, so a missing source gets a plain message and
    // loads nothing.
    if (reader.mIsCamera ? std::ranges::count(Cameras(), address) == 0 : !Files::IsFile(address))
        return Fail("there is no {} \"{}\"", reader.mIsCamera ? "camera" : "file", address);
    auto decoder = codecs::Open({.kind = reader.mIsCamera ? codecs::Input::Kind::Camera : codecs::Input::Kind::File,
                                 .address = address,
                                 .cameraSize = cameraSize,
                                 .wantsPictures = true,
                                 .stop = std::move(stop)});
    if (!decoder)
        return Fail("cannot open \"{}\": {}", address, decoder.error());
    reader.mDecoder = std::move(*decoder);
    return reader;
}

Result<> FrameReader::LoadAhead(const std::string& source) {
    return IsPictureFile(source) ? Result<>() : codecs::LoadAhead(AddressOf(source).starts_with(DevicePrefix));
}

std::vector<std::string> FrameReader::Cameras() {
    std::vector<std::string> devices;
    // A folder that cannot be listed counts as one without cameras.
    for (const FolderEntry& entry : Files::List(paths::Parent(DevicePrefix)).value_or(std::vector<FolderEntry>()))
        if (entry.path.starts_with(DevicePrefix))
            devices.push_back(entry.path);
    return devices;
}

double FrameReader::FrameRate() const {
    return mDecoder ? mDecoder->FrameRate() : StillRate;
}

Result<std::optional<TimedPicture>> FrameReader::Next() {
    // A still never ends: it repeats at 30 pictures a second, so count 3 gives the time 3 / 30 =
    // 0.1 s.
    if (!mDecoder)
        return TimedPicture{mStillCount++ / StillRate, mStill};
    // No frame is over by the lowest double, so none is passed over.
    auto next = mDecoder->NextFrame(std::numeric_limits<double>::lowest());
    if (!next)
        return Fail(next);
    if (!*next)
        return std::nullopt;
    codecs::Frame& frame = **next;
    // Times count from the first frame read: if that one is at 5.0, a frame at 5.5 is given as
    // 0.5. `Rewind` keeps this start.
    mFirstTime = mFirstTime.value_or(frame.time);
    return TimedPicture{frame.time - *mFirstTime, Picture(frame.size, PixelFormat::RGBA32, std::move(frame.pixels))};
}

Result<> FrameReader::Rewind() {
    mStillCount = 0;
    // A camera is not sought; for it this succeeds and the decoder goes on where it is.
    return mDecoder && !mIsCamera ? mDecoder->Seek(0) : Result<>();
}

} // namespace soma
