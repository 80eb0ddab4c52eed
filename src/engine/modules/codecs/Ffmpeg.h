#pragma once

#include <memory>
#include <stdexcept>
#include <string_view>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavfilter/avfilter.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "engine/media/Codecs.h"

// Owners for the library's objects. Inside the module a failure is thrown; `Caught` makes a result of it at the door.
namespace soma::codecs {

struct Release {
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
    void operator()(AVFilterGraph* graph) const { avfilter_graph_free(&graph); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(SwrContext* resampler) const { swr_free(&resampler); }
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
    void operator()(AVIOContext* memory) const;
    void operator()(AVFormatContext* format) const;
};

template <class T>
using Owned = std::unique_ptr<T, Release>;

template <class T>
Owned<T> Own(T* made) {
    if (!made)
        throw std::runtime_error("the format is not supported");
    return Owned<T>(made);
}

/// Throws for one of the library's error codes, and passes any other number on.
int Check(int code);

template <class F>
auto Caught(F function) -> Result<decltype(function())> {
    try {
        if constexpr (std::is_void_v<decltype(function())>)
            return function(), Result<>();
        else
            return function();
    } catch (const std::exception& error) {
        return Fail("{}", error.what());
    }
}

/// With the padded rows that the scaler needs.
Owned<AVFrame> NewPicture(Size size, AVPixelFormat format);

/// Converts pictures between sizes and pixel formats.
class Scaler {
public:
    void Convert(const AVFrame& from, AVFrame& to);

private:
    Owned<SwsContext> mContext;
};

/// Converts sound to one rate and sample format, in two channels. A single channel goes to both at its full loudness.
class Resampler {
public:
    Resampler(int rate, AVSampleFormat format) : mRate(rate), mFormat(format) {}

    Owned<AVFrame> Convert(AVFrame& from);
    /// Throws for a rate in hertz that no sound card plays, which the library would take long to prepare for.
    static void CheckRate(int rate);

private:
    void Configure(const AVFrame& from, const AVFrame& to);

    int mRate;
    AVSampleFormat mFormat;
    Owned<SwrContext> mContext = Own(swr_alloc());
};

} // namespace soma::codecs
