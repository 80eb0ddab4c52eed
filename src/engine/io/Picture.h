#pragma once

#include <span>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Result.h"
#include "engine/io/Files.h"

namespace soma {

/// The value is the number of bytes in a pixel.
enum class PixelFormat { RGB24 = 3, RGBA32 = 4 };

/// sRGB pixels in memory, alpha not premultiplied. Rows come bottom first and have no padding.
class Picture {
public:
    /// `Decode` refuses more, before it allocates.
    static constexpr std::int64_t MostPixels = 16384 * 8192;

    Picture() = default;
    Picture(Size size, PixelFormat format, Color fill = colors::Clear);
    /// Throws unless there are exactly as many bytes as the size and format need.
    Picture(Size size, PixelFormat format, Bytes pixels);

    /// PNG or JPEG, told apart by content. A picture that can be transparent gives RGBA32, any other RGB24.
    static Result<Picture> Decode(ByteView file);
    /// No larger than `most`: a larger one is shrunk to fit, keeping its shape. A JPEG is shrunk as it is decoded, so
    /// that its whole size never takes memory.
    static Result<Picture> Decode(ByteView file, Size most);
    static Result<Picture> Load(const std::string& path);
    Result<Bytes> EncodePng() const;
    /// Alpha is dropped. `quality` is from 1 to 100.
    Result<Bytes> EncodeJpeg(int quality = 90) const;
    /// JPEG for a name that ends in ".jpg" or ".jpeg", else PNG.
    [[nodiscard]] Result<> Save(const std::string& path, Files::Parents parents = Files::Parents::MustExist) const;

    Size GetSize() const { return mSize; }
    int Width() const { return mSize.x; }
    int Height() const { return mSize.y; }
    bool IsEmpty() const { return mPixels.empty(); }
    PixelFormat Format() const { return mFormat; }
    int Channels() const { return static_cast<int>(mFormat); }
    std::span<std::uint8_t> Pixels() { return mPixels; }
    ByteView Pixels() const { return mPixels; }

    /// From the bottom left. Outside the picture, reading gives the nearest pixel and writing does nothing.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);

    /// Averages when it shrinks and interpolates when it grows.
    Picture Resized(Size size) const;
    Picture Converted(PixelFormat format) const;
    /// The part of that rectangle which lies in the picture.
    Picture Cropped(Size bottomLeft, Size size) const;
    /// For pixels that came top row first.
    void FlipVertically();

    bool operator==(const Picture&) const = default;

private:
    std::size_t Offset(int x, int y) const { return (static_cast<std::size_t>(y) * mSize.x + x) * Channels(); }

    Size mSize{0};
    PixelFormat mFormat = PixelFormat::RGBA32;
    Bytes mPixels;
};

} // namespace soma
