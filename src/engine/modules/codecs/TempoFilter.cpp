/*
 * Changes the tempo of sound through a chain of library filters that the constructor builds once.
 * Stretch pushes one piece in and collects whatever is ready, which need not match that piece: the
 * filters keep state, and the rest comes out with later pieces. One object thus serves successive
 * pieces of one sound, in order.
 */
#include "engine/modules/codecs/TempoFilter.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

extern "C" {
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
}

namespace soma::codecs {
namespace {

/// One filter changes the tempo by at least this factor; a greater change takes a chain of them.
constexpr float LeastFactor = 0.5f;

} // namespace

TempoFilter::TempoFilter(float tempo) : mGraph(Own(avfilter_graph_alloc())) {
    // Also guards the loop below, which would never reach 1 from zero or from a value that is not
    // a number.
    if (!std::isfinite(tempo) || tempo < 0.25f || tempo > 4)
        throw std::runtime_error(fmt::format("a tempo of {} is out of range", tempo));
    mSource = &AddFilter(
        "abuffer", fmt::format("time_base=1/{0}:sample_rate={0}:sample_fmt=s16:channel_layout=stereo", Sound::Rate));
    AVFilterContext* last = mSource;
    // A tempo of 0.3 takes a step of 0.5, which leaves 0.6, and one of 0.6, which leaves exactly
    // 1. A tempo of 1 takes no step.
    for (float left = tempo; left != 1;) {
        const float factor = std::max(left, LeastFactor);
        AVFilterContext& step = AddFilter("atempo", fmt::format("tempo={}", factor));
        Check(avfilter_link(last, 0, &step, 0));
        last = &step;
        left /= factor;
    }
    AVFilterContext& format =
        AddFilter("aformat", fmt::format("sample_fmts=s16:sample_rates={}:channel_layouts=stereo", Sound::Rate));
    Check(avfilter_link(last, 0, &format, 0));
    mSink = &AddFilter("abuffersink", "");
    Check(avfilter_link(&format, 0, mSink, 0));
    Check(avfilter_graph_config(mGraph.get(), nullptr));
}

// The graph owns the filter, so the reference holds as long as mGraph does.
AVFilterContext& TempoFilter::AddFilter(const char* name, const std::string& arguments) {
    AVFilterContext* filter = nullptr;
    Check(avfilter_graph_create_filter(&filter, avfilter_get_by_name(name), name,
                                       arguments.empty() ? nullptr : arguments.c_str(), nullptr, mGraph.get()));
    return *filter;
}

Result<Sound> TempoFilter::Stretch(const Sound& sound) {
    return Caught([&] {
        auto in = Own(av_frame_alloc());
        in->format = AV_SAMPLE_FMT_S16;
        in->sample_rate = Sound::Rate;
        av_channel_layout_default(&in->ch_layout, Sound::Channels);
        in->nb_samples = static_cast<int>(sound.Count());
        // Counts in samples, as the source's time base does: pieces of 1000 and 500 samples start
        // at 0 and 1000.
        in->pts = std::exchange(mPlace, mPlace + in->nb_samples);
        Check(av_frame_get_buffer(in.get(), 0));
        std::ranges::copy(sound.samples, reinterpret_cast<std::int16_t*>(in->data[0]));
        Check(av_buffersrc_add_frame(mSource, in.get()));

        Sound out;
        for (auto frame = Own(av_frame_alloc());; av_frame_unref(frame.get())) {
            const int got = av_buffersink_get_frame(mSink, frame.get());
            // The usual end, not an error: the filters want more input before they give more.
            if (got == AVERROR(EAGAIN))
                return out;
            Check(got);
            const auto* samples = reinterpret_cast<const std::int16_t*>(frame->data[0]);
            out.samples.insert(out.samples.end(), samples, samples + frame->nb_samples * Sound::Channels);
        }
    });
}

} // namespace soma::codecs
