/*
 * Opens a recording or camera through FFmpeg and reads its packets. Files and cameras are opened
 * by the library itself, while memory and streams are served by `ReadBytes` and `SeekBytes`, which
 * share the position `mPlace`. These callbacks can only return a number, so the reason for a
 * failed stream read waits in `mReadFailure` until `CheckRead` throws it.
 */
#include "engine/modules/codecs/Container.h"

#include <chrono>
#include <thread>
#include <utility>

namespace soma::codecs {
namespace {

constexpr const char* Formats = "mov,matroska,avi,flv,asf,mpeg,mpegts,ogg,wav,mp3,aac,flac";
constexpr int MemoryBuffer = 1 << 15;

} // namespace

// `mInput` has to be in place before `Open`, which gives the library pointers to this object and
// to the stop token in it. So the container must stay at its address.
Container::Container(Input input) : mInput(std::move(input)) {
    Open();
    // A camera says what it sends; a recording has to be looked into.
    if (mInput.kind != Input::Kind::Camera)
        CheckRead(avformat_find_stream_info(mFormat.get(), nullptr));
}

void Container::Open() {
    if (mInput.kind == Input::Kind::Memory || mInput.kind == Input::Kind::Stream)
        mBytes = Own(avio_alloc_context(
            static_cast<std::uint8_t*>(av_malloc(MemoryBuffer)), MemoryBuffer, 0, this,
            [](void* self, std::uint8_t* to, int size) { return static_cast<Container*>(self)->ReadBytes(to, size); },
            nullptr,
            [](void* self, std::int64_t to, int from) { return static_cast<Container*>(self)->SeekBytes(to, from); }));
    const bool isCamera = mInput.kind == Input::Kind::Camera;
    const AVInputFormat* driver = isCamera ? av_find_input_format("v4l2") : nullptr;
    if (isCamera && !driver)
        throw std::runtime_error("cameras are not supported");

    // Released from its owner because `avformat_open_input` frees the context itself when it
    // fails; `mFormat` takes it over only after success.
    AVFormatContext* format = Own(avformat_alloc_context()).release();
    format->pb = mBytes.get();
    // Makes a camera without a new frame answer `EAGAIN`, so that `Read` can watch the stop token
    // and the deadline.
    format->flags |= isCamera ? AVFMT_FLAG_NONBLOCK : 0;
    format->interrupt_callback = Interrupt();
    // The prefix keeps a path such as "a:b.mp4" from being read as a protocol named "a".
    const std::string address = (mInput.kind == Input::Kind::File ? "file:" : "") + mInput.address;
    AVDictionary* options = Options();
    const int opened = avformat_open_input(&format, address.c_str(), driver, &options);
    av_dict_free(&options);
    // The library's answer to a format outside `format_whitelist`.
    if (opened == AVERROR(EINVAL) && !isCamera)
        throw std::runtime_error("the format is not supported");
    CheckRead(opened);
    mFormat.reset(format);
}

// The library polls this while it blocks and gives up once it returns something other than 0.
AVIOInterruptCB Container::Interrupt() {
    return {[](void* stop) -> int { return static_cast<std::stop_token*>(stop)->stop_requested(); }, &mInput.stop};
}

AVDictionary* Container::Options() const {
    AVDictionary* options = nullptr;
    if (mInput.kind == Input::Kind::Camera) {
        // The driver takes the nearest size that it has.
        const std::string size = fmt::format("{}x{}", mInput.cameraSize.x, mInput.cameraSize.y);
        av_dict_set(&options, "video_size", size.c_str(), 0);
        return options;
    }
    av_dict_set(&options, "format_whitelist", Formats, 0);
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    return options;
}

double Container::Origin() const {
    // The start time counts microseconds: 1,400,000 gives 1.4.
    return mFormat->start_time == AV_NOPTS_VALUE ? 0 : static_cast<double>(mFormat->start_time) / AV_TIME_BASE;
}

Owned<AVPacket> Container::Read() {
    using namespace std::chrono;
    auto packet = Own(av_packet_alloc());
    const auto deadline = steady_clock::now() + duration<float>(mInput.timeout);
    int read = 0;
    while ((read = av_read_frame(mFormat.get(), packet.get())) == AVERROR(EAGAIN) && !mInput.stop.stop_requested()) {
        if (steady_clock::now() > deadline)
            Check(AVERROR(ETIMEDOUT));
        std::this_thread::sleep_for(2ms);
    }
    // A stop wins even over a packet that has just arrived.
    Check(mInput.stop.stop_requested() ? AVERROR_EXIT : 0);
    if (read == AVERROR_EOF) {
        // A read that fails also looks like the end.
        CheckRead(mFormat->pb && mFormat->pb->error != AVERROR_EOF ? mFormat->pb->error : 0);
        return nullptr;
    }
    CheckRead(read);
    return packet;
}

void Container::Seek(double time) {
    // With an origin of 1.4, time 2 becomes 3,400,000. Stream -1 makes the library take it in
    // these units.
    const auto wanted = static_cast<std::int64_t>((Origin() + time) * AV_TIME_BASE);
    // Goes to a point at or before the time, from which decoding can run forward; if there is
    // none, the second call accepts a later one.
    if (av_seek_frame(mFormat.get(), -1, wanted, AVSEEK_FLAG_BACKWARD) < 0)
        CheckRead(av_seek_frame(mFormat.get(), -1, wanted, 0));
}

int Container::ReadBytes(std::uint8_t* buffer, int size) {
    if (mInput.kind == Input::Kind::Stream) {
        const auto read = mInput.readAt(mPlace, {buffer, static_cast<std::size_t>(size)});
        if (!read) {
            mReadFailure = read.error();
            return AVERROR(EIO);
        }
        mPlace += *read;
        // No bytes must be reported as the end, not as 0.
        return *read > 0 ? static_cast<int>(*read) : AVERROR_EOF;
    }
    // With 1000 bytes left, a request for 32,768 gets 1000, and the next one the end.
    const std::size_t count = std::min<std::uint64_t>(size, mInput.bytes.size() - mPlace);
    std::copy_n(mInput.bytes.begin() + static_cast<std::ptrdiff_t>(mPlace), count, buffer);
    mPlace += count;
    return count > 0 ? static_cast<int>(count) : AVERROR_EOF;
}

std::int64_t Container::SeekBytes(std::int64_t offset, int whence) {
    const auto size = static_cast<std::int64_t>(mInput.kind == Input::Kind::Stream ? mInput.size : mInput.bytes.size());
    // The library asks for the size this way; the position stays as it is.
    if (whence == AVSEEK_SIZE)
        return size;
    // An offset equal to the size is allowed, and the next read then reports the end.
    if (whence != SEEK_SET || offset < 0 || offset > size)
        return AVERROR(EINVAL);
    mPlace = offset;
    return offset;
}

int Container::CheckRead(int code) {
    // Takes the message out, so that it cannot explain a later, unrelated error.
    if (code < 0 && !mReadFailure.empty())
        throw std::runtime_error(std::exchange(mReadFailure, {}));
    return Check(code);
}

} // namespace soma::codecs
