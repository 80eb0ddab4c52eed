#pragma once

#include <deque>

#include "engine/modules/codecs/Container.h"

namespace soma::codecs {

class MediaDecoder : public Decoder {
public:
    /// Throws on failure.
    explicit MediaDecoder(Input input);

    double Duration() const override;
    double FrameRate() const override;
    Result<std::optional<Frame>> NextFrame(double notBefore) override;
    Result<std::optional<Samples>> NextSamples() override;
    Result<> Seek(double time) override;

private:
    struct Track {
        AVStream* stream = nullptr;
        Owned<AVCodecContext> codec;
        /// Read on the way to a packet of the other track.
        std::deque<Owned<AVPacket>> waiting;
        /// Of the last frame.
        double time = 0;
    };

    MediaDecoder(bool wantsPictures, bool wantsSound, double mostSoundSeconds, Input&& input);
    Track OpenTrack(AVMediaType type);
    /// Both give null at the end.
    Owned<AVPacket> NextPacket(Track& track);
    Owned<AVFrame> Decode(Track& track);
    Frame ToFrame(const AVFrame& decoded);

    Container mContainer;
    Track mPictures, mSound;
    /// Of the sound decoded so far, and the most there may be.
    double mSoundSeconds = 0, mMostSoundSeconds;
    Scaler mScaler;
    Owned<AVFrame> mScaled;
    Resampler mResampler{Sound::Rate, AV_SAMPLE_FMT_S16};
};

} // namespace soma::codecs
