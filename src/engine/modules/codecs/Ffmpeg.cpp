/*
 * Wraps FFmpeg's C objects and error codes for the classes around it: deleters free what the
 * library allocated, `Check` turns negative codes into exceptions, and the scaler and resampler
 * keep a context from one frame to the next.
 */
#include "engine/modules/codecs/Ffmpeg.h"

#include <array>

namespace soma::codecs {

void Release::operator()(AVIOContext* memory) const {
    // Freeing the context leaves its buffer behind. The pointer is read from the context because
    // the library may have replaced the buffer it was given.
    av_freep(&memory->buffer);
    avio_context_free(&memory);
}

void Release::operator()(AVFormatContext* format) const {
    // Only a context for writing has an output format, and the two kinds are closed by different
    // calls.
    if (!format->oformat)
        return avformat_close_input(&format);
    avio_closep(&format->pb);
    avformat_free_context(format);
}

int Check(int code) {
    if (code >= 0)
        return code;
    std::array<char, AV_ERROR_MAX_STRING_SIZE> text{};
    av_strerror(code, text.data(), text.size());
    throw std::runtime_error(text.data());
}

Owned<AVFrame> NewPicture(Size size, AVPixelFormat format) {
    auto picture = Own(av_frame_alloc());
    // Size and format must be set before `av_frame_get_buffer`, which works out the planes from
    // them.
    picture->width = size.x;
    picture->height = size.y;
    picture->format = format;
    Check(av_frame_get_buffer(picture.get(), 0));
    return picture;
}

void Scaler::Convert(const AVFrame& from, AVFrame& to) {
    // These settings are 16.16 fixed point, so 1 << 16 is a factor of 1 for contrast and
    // saturation.
    constexpr int Unchanged = 1 << 16;
    // The call either returns the old context or frees it, so ownership has to be given up first.
    mContext =
        Own(sws_getCachedContext(mContext.release(), from.width, from.height, AVPixelFormat(from.format), to.width,
                                 to.height, AVPixelFormat(to.format), SWS_BILINEAR, nullptr, nullptr, nullptr));
    // Set for each frame, since the colour space can change while size and format, which choose
    // the context, do not.
    sws_setColorspaceDetails(mContext.get(), sws_getCoefficients(from.colorspace), from.color_range == AVCOL_RANGE_JPEG,
                             sws_getCoefficients(SWS_CS_DEFAULT), 0, 0, Unchanged, Unchanged);
    Check(sws_scale(mContext.get(), from.data, from.linesize, 0, from.height, to.data, to.linesize));
}

Owned<AVFrame> Resampler::Convert(AVFrame& from) {
    if (from.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&from.ch_layout, from.ch_layout.nb_channels);
    auto to = Own(av_frame_alloc());
    av_channel_layout_default(&to->ch_layout, Sound::Channels);
    to->sample_rate = mRate;
    to->format = mFormat;
    // A context not yet set up is treated like a changed input, so the first frame and a later
    // change of rate or layout both go through `Configure`.
    int converted =
        swr_is_initialized(mContext.get()) ? swr_convert_frame(mContext.get(), to.get(), &from) : AVERROR_INPUT_CHANGED;
    if (converted == AVERROR_INPUT_CHANGED) {
        Configure(from, *to);
        converted = swr_convert_frame(mContext.get(), to.get(), &from);
    }
    Check(converted);
    return to;
}

void Resampler::CheckRate(int rate) {
    constexpr int Lowest = 8'000, Highest = 768'000;
    if (rate < Lowest || rate > Highest)
        throw std::runtime_error(fmt::format(
            "its sample rate of {} Hz lies outside the {} to {} Hz that sound cards play", rate, Lowest, Highest));
}

void Resampler::Configure(const AVFrame& from, const AVFrame& to) {
    CheckRate(from.sample_rate);
    // A matrix of our own outlives a reconfiguration, so each input gets a context of its own.
    mContext = Own(swr_alloc());
    Check(swr_config_frame(mContext.get(), &to, &from));
    if (from.ch_layout.nb_channels == 1) {
        // The library mixes a lone channel into both at -3 dB, as if it were the centre of many; it is the whole sound.
        constexpr std::array<double, Sound::Channels> Whole{1, 1};
        // One row for each output channel, each with a single factor of 1. The matrix has to be
        // set between the configuration and `swr_init`.
        Check(swr_set_matrix(mContext.get(), Whole.data(), 1));
    }
    Check(swr_init(mContext.get()));
}

} // namespace soma::codecs
