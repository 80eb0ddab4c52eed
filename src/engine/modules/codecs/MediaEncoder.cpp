/*
 * Encodes drawn pictures and finished sound into one file. The constructor picks the format by
 * name and opens a codec for each track that has content; Write then does all the rest in one run
 * and closes the file, so it is called once. Pictures and sound alternate, each converted to what
 * its codec takes and handed to Encode, which passes the packets to the muxer. The output is held
 * by reference and must live until Write is done.
 */
#include "engine/modules/codecs/MediaEncoder.h"

extern "C" {
#include <libavutil/opt.h>
}

namespace soma::codecs {
namespace {

Owned<AVCodecContext> NewEncoder(AVCodecID id) {
    const AVCodec* codec = avcodec_find_encoder(id);
    return Own(codec ? avcodec_alloc_context3(codec) : nullptr);
}

} // namespace

MediaEncoder::MediaEncoder(const Output& output) : mOutput(output) {
    // The prefix keeps a colon in the path from being read as the end of a protocol's name.
    const std::string address = "file:" + output.path;
    const AVOutputFormat* kind = av_guess_format(nullptr, output.formatName.c_str(), nullptr);
    AVFormatContext* format = nullptr;
    if (kind)
        Check(avformat_alloc_output_context2(&format, kind, nullptr, address.c_str()));
    mFormat = Own(format);
    if (output.frameCount > 0)
        AddPictures();
    if (output.sound.Count() > 0)
        AddSound();
    // Comes last because opening empties the file: an unsupported format or codec throws before an
    // existing one is touched.
    Check(avio_open(&mFormat->pb, address.c_str(), AVIO_FLAG_WRITE));
}

void MediaEncoder::AddPictures() {
    auto codec = NewEncoder(mFormat->oformat->video_codec);
    codec->width = mOutput.size.x;
    codec->height = mOutput.size.y;
    codec->pix_fmt = AV_PIX_FMT_YUV420P;
    codec->colorspace = AVCOL_SPC_SMPTE170M;
    codec->time_base = {1, mOutput.frameRate};
    codec->framerate = {mOutput.frameRate, 1};
    codec->gop_size = mOutput.frameRate;
    // The results are ignored, so an encoder that lacks these options keeps its own settings.
    av_opt_set(codec.get(), "preset", "ultrafast", AV_OPT_SEARCH_CHILDREN);
    av_opt_set(codec.get(), "crf", "20", AV_OPT_SEARCH_CHILDREN);
    mPictures = OpenTrack(std::move(codec));
}

void MediaEncoder::AddSound() {
    auto codec = NewEncoder(mFormat->oformat->audio_codec);
    av_channel_layout_default(&codec->ch_layout, Sound::Channels);
    codec->sample_rate = Sound::Rate;
    codec->sample_fmt = codec->codec->sample_fmts[0];
    codec->time_base = {1, Sound::Rate};
    av_opt_set(codec.get(), "aac_coder", "fast", AV_OPT_SEARCH_CHILDREN);
    mResampler.emplace(Sound::Rate, codec->sample_fmt);
    mSound = OpenTrack(std::move(codec));
}

MediaEncoder::Track MediaEncoder::OpenTrack(Owned<AVCodecContext> codec) {
    // Has to be set before the codec opens, for it decides where the encoder puts its headers.
    if (mFormat->oformat->flags & AVFMT_GLOBALHEADER)
        codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    Check(avcodec_open2(codec.get(), nullptr, nullptr));
    AVStream* stream = avformat_new_stream(mFormat.get(), nullptr);
    Check(stream ? avcodec_parameters_from_context(stream->codecpar, codec.get()) : AVERROR(ENOMEM));
    stream->time_base = codec->time_base;
    return {stream, std::move(codec)};
}

void MediaEncoder::Write() {
    // With its index in front, a film plays while it downloads.
    if (!mOutput.indexAtEnd)
        av_opt_set(mFormat.get(), "movflags", "faststart", AV_OPT_SEARCH_CHILDREN);
    Check(avformat_write_header(mFormat.get(), nullptr));
    for (int index = 0; index < mOutput.frameCount; ++index) {
        WritePicture(index);
        // Sound follows up to the end of the picture just written, so that neither track runs far
        // ahead in the file.
        WriteSoundUpTo((index + 1uz) * Sound::Rate / mOutput.frameRate);
    }
    WriteSoundUpTo(mOutput.sound.Count());
    // Null makes a codec hand out the packets it still holds, which must reach the file before the
    // trailer.
    for (Track* track : {&mPictures, &mSound})
        if (track->codec)
            Encode(*track, nullptr);
    Check(av_write_trailer(mFormat.get()));
    Check(avio_closep(&mFormat->pb));
}

void MediaEncoder::WritePicture(int index) {
    const Size size = mOutput.size;
    const Bytes pixels = mOutput.draw(index);
    const std::size_t row = 4uz * size.x;
    if (pixels.size() != row * size.y)
        throw std::runtime_error("a picture is not of the film's size");
    // Drawn rows start at the bottom and the library's at the top, so row 0 of 1080 lands in row
    // 1079.
    const auto drawn = NewPicture(size, AV_PIX_FMT_RGBA);
    for (std::ptrdiff_t y = 0; y < size.y; ++y)
        std::copy_n(&pixels[y * row], row, drawn->data[0] + (size.y - 1 - y) * drawn->linesize[0]);
    const auto frame = NewPicture(size, mPictures.codec->pix_fmt);
    mScaler.Convert(*drawn, *frame);
    frame->pts = index;
    Encode(mPictures, frame.get());
}

// Goes in whole codec frames and so may pass `count`: with frames of 1024 and a count of 1600 it
// stops at 2048, where the next call goes on. Only the last frame of the sound may be shorter.
// Without sound the loop never runs, and the absent codec is not touched.
void MediaEncoder::WriteSoundUpTo(std::size_t count) {
    constexpr int AnySize = 4096;
    const Sound& sound = mOutput.sound;
    while (mSoundWritten < std::min(count, sound.Count())) {
        const int size = mSound.codec->frame_size > 0 ? mSound.codec->frame_size : AnySize;
        const auto plain = Own(av_frame_alloc());
        av_channel_layout_default(&plain->ch_layout, Sound::Channels);
        plain->sample_rate = Sound::Rate;
        plain->format = AV_SAMPLE_FMT_S16;
        plain->nb_samples = static_cast<int>(std::min<std::size_t>(size, sound.Count() - mSoundWritten));
        Check(av_frame_get_buffer(plain.get(), 0));
        std::copy_n(&sound.samples[mSoundWritten * Sound::Channels], plain->nb_samples * Sound::Channels,
                    reinterpret_cast<std::int16_t*>(plain->data[0]));

        const auto frame = mResampler->Convert(*plain);
        frame->pts = static_cast<std::int64_t>(mSoundWritten);
        Encode(mSound, frame.get());
        mSoundWritten += plain->nb_samples;
    }
}

void MediaEncoder::Encode(Track& track, const AVFrame* frame) {
    Check(avcodec_send_frame(track.codec.get(), frame));
    const auto packet = Own(av_packet_alloc());
    while (true) {
        const int received = avcodec_receive_packet(track.codec.get(), packet.get());
        if (received == AVERROR(EAGAIN) || received == AVERROR_EOF)
            return;
        Check(received);
        if (&track == &mPictures)
            packet->duration = 1;
        // Writing the header may have changed the stream's time base. Picture 30 at 1/30 becomes
        // 15360 at 1/15360.
        av_packet_rescale_ts(packet.get(), track.codec->time_base, track.stream->time_base);
        packet->stream_index = track.stream->index;
        Check(av_interleaved_write_frame(mFormat.get(), packet.get()));
    }
}

} // namespace soma::codecs
