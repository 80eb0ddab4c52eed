#pragma once

#include "engine/modules/codecs/Ffmpeg.h"

namespace soma::codecs {

/// An open file, file in memory or camera, read packet by packet. It reaches nothing but what it was given: no other
/// protocol, and no format that names further files. A file on a server is read by the engine for it.
class Container {
public:
    explicit Container(Input input);
    Container(const Container&) = delete;

    AVFormatContext& Format() const { return *mFormat; }
    /// The library's time for our time 0, in seconds.
    double Origin() const;

    /// Null at the end.
    Owned<AVPacket> Read();
    void Seek(double time);

private:
    void Open();
    AVIOInterruptCB Interrupt();
    AVDictionary* Options() const;
    /// Of `Memory` and `Stream`.
    int ReadBytes(std::uint8_t* buffer, int size);
    std::int64_t SeekBytes(std::int64_t offset, int whence);
    /// Throws as `Check` does, with what the engine's read told, if it failed.
    int CheckRead(int code);

    Input mInput;
    std::uint64_t mPlace = 0;
    /// Why the engine's read of a stream failed.
    std::string mReadFailure;
    Owned<AVIOContext> mBytes;
    Owned<AVFormatContext> mFormat;
};

} // namespace soma::codecs
