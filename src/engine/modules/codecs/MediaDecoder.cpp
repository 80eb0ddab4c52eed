/*
 * Pulls pictures and sound out of one media input, a frame at a time. Both tracks share a single
 * container, so a packet read for one may belong to the other and then waits in that one's queue.
 * Decode feeds a track's packets to its codec and notes the time of the frame that comes out,
 * which NextFrame and NextSamples convert and pass on. After construction, failures come back as
 * results.
 */
#include "engine/modules/codecs/MediaDecoder.h"

namespace soma::codecs {
namespace {

constexpr int MostThreads = 4;
constexpr int LongestSide = 8192;
/// A few damaged packets are a blemish; this many in a row are a damaged file.
constexpr int MostBadPackets = 50;
/// Sound that has not come within this many pictures has ended.
constexpr std::size_t MostWaitingPictures = 600;

} // namespace

// The flags can be read beside the move, which is only a cast here: the input stays whole until
// mContainer is built from it.
MediaDecoder::MediaDecoder(Input input)
    : MediaDecoder(input.wantsPictures, input.wantsSound, input.mostSoundSeconds, std::move(input)) {}

MediaDecoder::MediaDecoder(bool wantsPictures, bool wantsSound, double mostSoundSeconds, Input&& input)
    : mContainer(std::move(input)), mMostSoundSeconds(mostSoundSeconds) {
    const AVFormatContext& format = mContainer.Format();
    for (AVStream* stream : std::span(format.streams, format.nb_streams))
        stream->discard = AVDISCARD_ALL;
    if (wantsPictures)
        mPictures = OpenTrack(AVMEDIA_TYPE_VIDEO);
    if (wantsSound)
        mSound = OpenTrack(AVMEDIA_TYPE_AUDIO);
    // Sound is optional when pictures are wanted too. Its track then stays without a codec, and
    // Decode gives null for it at once.
    if (!(wantsPictures ? mPictures : mSound).stream)
        throw std::runtime_error(wantsPictures ? "it holds no pictures" : "it holds no sound");
}

MediaDecoder::Track MediaDecoder::OpenTrack(AVMediaType type) {
    AVFormatContext& format = mContainer.Format();
    const AVCodec* codec = nullptr;
    const int index = av_find_best_stream(&format, type, -1, -1, &codec, 0);
    if (index < 0)
        return {};
    Track track{format.streams[index], Own(avcodec_alloc_context3(codec))};
    track.stream->discard = AVDISCARD_DEFAULT;
    Check(avcodec_parameters_to_context(track.codec.get(), track.stream->codecpar));
    track.codec->pkt_timebase = track.stream->time_base;
    track.codec->max_pixels = LongestSide * LongestSide;
    // Each further thread holds a frame back, which a camera cannot afford.
    track.codec->thread_count = format.flags & AVFMT_FLAG_NONBLOCK ? 1 : MostThreads;
    Check(avcodec_open2(track.codec.get(), codec, nullptr));
    return track;
}

double MediaDecoder::Duration() const {
    // The library marks an unknown duration with a large negative number, which comes out as 0.
    return std::max(static_cast<double>(mContainer.Format().duration) / AV_TIME_BASE, 0.0);
}

double MediaDecoder::FrameRate() const {
    constexpr double Usual = 30;
    const AVRational rate =
        mPictures.stream ? av_guess_frame_rate(&mContainer.Format(), mPictures.stream, nullptr) : AVRational{};
    return rate.num > 0 && rate.den > 0 ? av_q2d(rate) : Usual;
}

// Decodes on until a picture is still showing at `notBefore`. At 25 pictures a second and a time
// of 1, the one at 0.96 ends at 1.00 and is passed over, and the one at 1.00 is returned; the
// rounding keeps a tiny error in the sum from choosing the former. Past the end it gives the last
// picture it decoded, if there was one.
Result<std::optional<Frame>> MediaDecoder::NextFrame(double notBefore) {
    return Caught([&]() -> std::optional<Frame> {
        constexpr double Rounding = 1e-3;
        Owned<AVFrame> last;
        while (auto decoded = Decode(mPictures)) {
            last = std::move(decoded);
            if (mPictures.time + 1 / FrameRate() > notBefore + Rounding)
                break;
        }
        return last ? std::optional(ToFrame(*last)) : std::nullopt;
    });
}

Result<std::optional<Samples>> MediaDecoder::NextSamples() {
    return Caught([&]() -> std::optional<Samples> {
        const auto decoded = Decode(mSound);
        if (!decoded)
            return std::nullopt;
        // Before converting: one packet at a low rate may stand for hours.
        Resampler::CheckRate(decoded->sample_rate);
        mSoundSeconds += static_cast<double>(decoded->nb_samples) / decoded->sample_rate;
        if (mMostSoundSeconds > 0 && mSoundSeconds > mMostSoundSeconds)
            throw std::runtime_error(fmt::format("it is longer than {} minutes", mMostSoundSeconds / 60));
        const auto converted = mResampler.Convert(*decoded);
        const auto* first = reinterpret_cast<const std::int16_t*>(converted->data[0]);
        return Samples{mSound.time, {{first, first + converted->nb_samples * Sound::Channels}}};
    });
}

Result<> MediaDecoder::Seek(double time) {
    return Caught([&] {
        mContainer.Seek(time);
        // Queued packets and the codecs' own buffers belong to the old place. Flushing also lets a
        // codec that has reached its end take packets again. The new time is what frames without a
        // timestamp count on from.
        for (Track* track : {&mPictures, &mSound}) {
            track->waiting.clear();
            track->time = time;
            if (track->codec)
                avcodec_flush_buffers(track->codec.get());
        }
    });
}

Owned<AVPacket> MediaDecoder::NextPacket(Track& track) {
    while (track.waiting.empty()) {
        auto packet = mPictures.waiting.size() < MostWaitingPictures ? mContainer.Read() : nullptr;
        if (!packet)
            return nullptr;
        for (Track* owner : {&mPictures, &mSound})
            if (owner->stream && owner->stream->index == packet->stream_index) {
                // The packet is null after the move, so the loop must stop here. One that no track
                // owns is dropped.
                owner->waiting.push_back(std::move(packet));
                break;
            }
    }
    auto packet = std::move(track.waiting.front());
    track.waiting.pop_front();
    return packet;
}

Owned<AVFrame> MediaDecoder::Decode(Track& track) {
    if (!track.codec)
        return nullptr;
    auto frame = Own(av_frame_alloc());
    // A codec that asks for input gets the next packet; a null one makes it hand out what it still
    // holds before it reports the end. Errors are counted afresh for each frame, and the 51st
    // throws.
    for (int bad = 0, code = 0; (code = avcodec_receive_frame(track.codec.get(), frame.get())) != 0;) {
        if (code == AVERROR(EAGAIN))
            code = avcodec_send_packet(track.codec.get(), NextPacket(track).get());
        if (code == AVERROR_EOF)
            return nullptr;
        if (code < 0 && ++bad > MostBadPackets)
            Check(code);
    }
    if (frame->best_effort_timestamp != AV_NOPTS_VALUE)
        track.time = frame->best_effort_timestamp * av_q2d(track.stream->time_base) - mContainer.Origin();
    else
        track.time += frame->sample_rate > 0 ? 1.0 * frame->nb_samples / frame->sample_rate : 1 / FrameRate();
    return frame;
}

Frame MediaDecoder::ToFrame(const AVFrame& decoded) {
    // Pixels need not be square: 720 by 576 with an aspect of 16:15 becomes 768 by 576.
    const double stretch = decoded.sample_aspect_ratio.num > 0 ? av_q2d(decoded.sample_aspect_ratio) : 1;
    const Size size{std::clamp<double>(decoded.width * stretch, 1, LongestSide), decoded.height};
    if (!mScaled || Size(mScaled->width, mScaled->height) != size)
        mScaled = NewPicture(size, AV_PIX_FMT_RGBA);
    mScaler.Convert(decoded, *mScaled);

    Frame frame{mPictures.time, size};
    frame.pixels.reserve(4uz * size.x * size.y);
    // The bottom row goes first. Rows are copied singly because the scaled picture may pad them.
    for (std::ptrdiff_t y = size.y - 1; y >= 0; --y) {
        const std::uint8_t* row = mScaled->data[0] + y * mScaled->linesize[0];
        frame.pixels.insert(frame.pixels.end(), row, row + 4 * size.x);
    }
    return frame;
}

} // namespace soma::codecs
