#include "engine/modules/codecs/Container.h"

#include <array>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace soma::codecs {
namespace {

constexpr const char* Formats = "mov,matroska,avi,flv,asf,mpeg,mpegts,ogg,wav,mp3,aac,flac";
constexpr int MemoryBuffer = 1 << 15;

} // namespace

Container::Container(Input input) : mInput(std::move(input)) {
    if (mInput.kind == Input::Kind::Remote)
        Connect();
    Open();
    // A camera says what it sends; a recording has to be looked into.
    if (mInput.kind != Input::Kind::Camera)
        Check(avformat_find_stream_info(mFormat.get(), nullptr));
}

void Container::Open() {
    if (mInput.kind == Input::Kind::Memory && !mMemory)
        mMemory = Own(avio_alloc_context(
            static_cast<std::uint8_t*>(av_malloc(MemoryBuffer)), MemoryBuffer, 0, this,
            [](void* self, std::uint8_t* to, int size) { return static_cast<Container*>(self)->ReadMemory(to, size); },
            nullptr,
            [](void* self, std::int64_t to, int from) { return static_cast<Container*>(self)->SeekMemory(to, from); }));
    const bool isCamera = mInput.kind == Input::Kind::Camera;
    const AVInputFormat* driver = isCamera ? av_find_input_format("v4l2") : nullptr;
    if (isCamera && !driver)
        throw std::runtime_error("cameras are not supported");

    AVFormatContext* format = Own(avformat_alloc_context()).release();
    format->pb = mMemory ? mMemory.get() : mConnection.get();
    format->flags |= isCamera ? AVFMT_FLAG_NONBLOCK : 0;
    format->interrupt_callback = Interrupt();
    const std::string address = (mInput.kind == Input::Kind::File ? "file:" : "") + mInput.address;
    AVDictionary* options = Options();
    const int opened = avformat_open_input(&format, address.c_str(), driver, &options);
    av_dict_free(&options);
    if (opened == AVERROR(EINVAL) && !isCamera)
        throw std::runtime_error("the format is not supported");
    Check(opened);
    mFormat.reset(format);
}

AVIOInterruptCB Container::Interrupt() {
    return {[](void* stop) -> int { return static_cast<std::stop_token*>(stop)->stop_requested(); }, &mInput.stop};
}

void Container::Connect() {
    AVIOContext* opened = nullptr;
    AVDictionary* options = Options();
    const AVIOInterruptCB interrupt = Interrupt();
    const int code = avio_open2(&opened, mInput.address.c_str(), AVIO_FLAG_READ, &interrupt, &options);
    av_dict_free(&options);
    Check(code);
    mConnection.reset(opened);
    if (opened->seekable & AVIO_SEEKABLE_NORMAL)
        return;
    // A server that sends no part of a file alone could neither seek nor go back to data that lies before the index.
    Bytes whole;
    for (std::array<std::uint8_t, MemoryBuffer> piece{};;) {
        const int read = avio_read(opened, piece.data(), piece.size());
        if (read == AVERROR_EOF)
            break;
        Check(mInput.stop.stop_requested() ? AVERROR_EXIT : read);
        if (whole.size() + read > mInput.mostWholeBytes)
            throw std::runtime_error("the server sends it only whole, and it is too large for that");
        if (const auto held = mInput.holdWhole ? mInput.holdWhole(read) : Result<>(); !held)
            throw std::runtime_error(held.error());
        whole.insert(whole.end(), piece.begin(), piece.begin() + read);
    }
    // Whole, it is no longer on its way.
    mInput.holdWhole = {};
    mConnection.reset();
    mInput.kind = Input::Kind::Memory;
    mInput.bytes = std::move(whole);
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
    av_dict_set(&options, "protocol_whitelist", mInput.kind == Input::Kind::Remote ? "http,https,tcp,tls" : "file", 0);
    av_dict_set_int(&options, "rw_timeout", static_cast<std::int64_t>(mInput.timeout * AV_TIME_BASE), 0);
    av_dict_set(&options, "tls_verify", "1", 0);
    if (const char* trusted = std::getenv("SSL_CERT_FILE"))
        av_dict_set(&options, "ca_file", trusted, 0);
    return options;
}

double Container::Origin() const {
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
    Check(mInput.stop.stop_requested() ? AVERROR_EXIT : 0);
    if (read == AVERROR_EOF) {
        // A connection that breaks also looks like the end.
        Check(mFormat->pb && mFormat->pb->error != AVERROR_EOF ? mFormat->pb->error : 0);
        return nullptr;
    }
    Check(read);
    return packet;
}

void Container::Seek(double time) {
    const auto wanted = static_cast<std::int64_t>((Origin() + time) * AV_TIME_BASE);
    if (av_seek_frame(mFormat.get(), -1, wanted, AVSEEK_FLAG_BACKWARD) < 0)
        Check(av_seek_frame(mFormat.get(), -1, wanted, 0));
}

int Container::ReadMemory(std::uint8_t* buffer, int size) {
    const std::size_t count = std::min<std::size_t>(size, mInput.bytes.size() - mPlace);
    std::copy_n(mInput.bytes.begin() + mPlace, count, buffer);
    mPlace += count;
    return count > 0 ? static_cast<int>(count) : AVERROR_EOF;
}

std::int64_t Container::SeekMemory(std::int64_t offset, int whence) {
    const std::int64_t size = std::ssize(mInput.bytes);
    if (whence == AVSEEK_SIZE)
        return size;
    if (whence != SEEK_SET || offset < 0 || offset > size)
        return AVERROR(EINVAL);
    mPlace = offset;
    return offset;
}

} // namespace soma::codecs
