#pragma once

#include "engine/modules/codecs/Ffmpeg.h"

namespace soma::codecs {

/// Writes one file in its format's usual codecs. Throws on failure.
class MediaEncoder {
public:
    explicit MediaEncoder(const Output& output);

    void Write();

private:
    struct Track {
        AVStream* stream = nullptr;
        Owned<AVCodecContext> codec;
    };

    void AddPictures();
    void AddSound();
    Track OpenTrack(Owned<AVCodecContext> codec);
    void WritePicture(int index);
    void WriteSoundUpTo(std::size_t count);
    /// Null ends the track.
    void Encode(Track& track, const AVFrame* frame);

    const Output& mOutput;
    Owned<AVFormatContext> mFormat;
    Track mPictures, mSound;
    Scaler mScaler;
    std::optional<Resampler> mResampler;
    std::size_t mSoundWritten = 0;
};

} // namespace soma::codecs
