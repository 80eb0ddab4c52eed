#pragma once

#include "engine/modules/codecs/Ffmpeg.h"

namespace soma::codecs {

/// The library's tempo filter, which keeps the pitch by moving overlapping windows of the sound. Throws on failure.
class TempoFilter : public Stretcher {
public:
    explicit TempoFilter(float tempo);

    Result<Sound> Stretch(const Sound& sound) override;

private:
    AVFilterContext& AddFilter(const char* name, const std::string& arguments);

    Owned<AVFilterGraph> mGraph;
    AVFilterContext* mSource = nullptr;
    AVFilterContext* mSink = nullptr;
    std::int64_t mPlace = 0;
};

} // namespace soma::codecs
