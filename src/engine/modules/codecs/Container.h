#pragma once

#include "engine/modules/codecs/Ffmpeg.h"

namespace soma::codecs {

/// An open file, address or camera, read packet by packet. It reaches nothing but what it was given: no other
/// protocol, and no format that names further files. What comes from a server that cannot send a part of a file is
/// read whole into memory first.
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
    struct Disconnect {
        void operator()(AVIOContext* connection) const { avio_closep(&connection); }
    };

    /// To a server, which the format then reads from.
    void Connect();
    void Open();
    AVIOInterruptCB Interrupt();
    AVDictionary* Options() const;
    int ReadMemory(std::uint8_t* buffer, int size);
    std::int64_t SeekMemory(std::int64_t offset, int whence);

    Input mInput;
    std::size_t mPlace = 0;
    Owned<AVIOContext> mMemory;
    std::unique_ptr<AVIOContext, Disconnect> mConnection;
    Owned<AVFormatContext> mFormat;
};

} // namespace soma::codecs
