/*
 * Turns PNG and JPEG bytes into pictures and back, with libpng's simplified interface and
 * TurboJPEG. Decoding picks a codec from the first bytes, reads the header, checks the size and
 * only then allocates pixels for the codec to fill. Both codecs are told that the bottom row comes
 * first, so no rows are flipped here. A PNG is shrunk after decoding, while a JPEG is decoded near
 * the wanted size and shrunk the rest of the way in `Decode`.
 */
#include <limits>
#include <memory>
#include <mutex>
#include <span>

#include <png.h>
#include <turbojpeg.h>

#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/Picture.h"

namespace soma {
namespace {

using JpegCodec = std::unique_ptr<void, decltype(&tjDestroy)>;

// libpng allocates behind this structure, and the destructor releases that on each way out of a
// function. Copying is deleted because two copies would free the same memory.
struct Png : png_image {
    Png() : png_image{.version = PNG_IMAGE_VERSION} {}
    Png(const Png&) = delete;
    ~Png() { png_image_free(this); }

    /// A negative stride puts the bottom row first.
    png_int_32 Stride() const { return -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(*this)); }
};

// The limit is on the product, not on a side: 20000 x 6000 passes with 120,000,000 pixels, 20000 x
// 7000 fails with 140,000,000. The sides are 64 bits wide so that multiplying them does not
// overflow an int.
Result<> CheckSize(std::int64_t width, std::int64_t height) {
    if (width < 1 || height < 1 || width * height > Picture::MostPixels)
        return Fail("a picture of {} x {} pixels cannot be shown", width, height);
    return {};
}

Result<Picture> Allocate(std::int64_t width, std::int64_t height, PixelFormat format) {
    if (auto checked = CheckSize(width, height); !checked)
        return Fail(checked);
    return Picture(Size(width, height), format);
}

/// The size of `size` shrunk to lie within `most`, with its shape kept.
Size Within(Size size, Size most) {
    if (size.x <= most.x && size.y <= most.y)
        return size;
    // The tighter side decides: 4000 x 3000 within 900 x 900 takes min(0.225, 0.3) and gives 900 x
    // 675.
    const double scale = std::min(static_cast<double>(most.x) / size.x, static_cast<double>(most.y) / size.y);
    // A thin picture could round to nothing: 5000 x 2 within 100 x 100 gets a height of 0.04,
    // which is lifted to 1.
    return glm::max(Size(std::lround(size.x * scale), std::lround(size.y * scale)), Size(1));
}

/// The smallest size that the decoder can give for at least `wanted`.
Size JpegScaled(Size full, Size wanted) {
    int count = 0;
    const tjscalingfactor* factors = tjGetScalingFactors(&count);
    // Starting from the full size rules out enlarging, and stays when no factor fits. For 4000 x
    // 3000 and a wanted 900 x 675, 1/4 wins with 1000 x 750, as 1/8 gives only 500 x 375.
    Size best = full;
    for (const tjscalingfactor& factor : std::span(factors, factors ? count : 0)) {
        const Size scaled(TJSCALED(full.x, factor), TJSCALED(full.y, factor));
        if (scaled.x >= wanted.x && scaled.y >= wanted.y && scaled.x * scaled.y < best.x * best.y)
            best = scaled;
    }
    return best;
}

/// A PNG is decoded whole before it is shrunk. Those that take more than this go one at a time, so that many large
/// previews decoded side by side hold the memory of one.
constexpr std::int64_t MostBytesSideBySide = 64 << 20;

Result<Picture> DecodePng(ByteView file, Size most) {
    Png png;
    if (!png_image_begin_read_from_memory(&png, file.data(), file.size()))
        return Fail("damaged PNG: {}", png.message);
    // Must be read before the next line replaces the file's own format with the one to convert to.
    const bool hasAlpha = png.format & PNG_FORMAT_FLAG_ALPHA;
    png.format = hasAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    static std::mutex large;
    std::unique_lock turn(large, std::defer_lock);
    // The lock is held until the return, so it covers the shrinking too. 4096 x 4096 with alpha is
    // exactly 64 MiB and does not wait; one more row would.
    if (std::int64_t{png.width} * png.height * PNG_IMAGE_PIXEL_CHANNELS(png.format) > MostBytesSideBySide)
        turn.lock();
    auto picture = Allocate(png.width, png.height, hasAlpha ? PixelFormat::RGBA32 : PixelFormat::RGB24);
    if (picture && !png_image_finish_read(&png, nullptr, picture->Pixels().data(), png.Stride(), nullptr))
        return Fail("damaged PNG: {}", png.message);
    if (picture && picture->GetSize() != Within(picture->GetSize(), most))
        *picture = picture->Resized(Within(picture->GetSize(), most));
    return picture;
}

Result<Picture> DecodeJpeg(ByteView file, Size most) {
    const JpegCodec codec(tjInitDecompress(), tjDestroy);
    // Cameras write files that draw warnings and still show well.
    const auto failed = [&](int status) { return status != 0 && tjGetErrorCode(codec.get()) == TJERR_FATAL; };
    int width = 0, height = 0, subsampling = 0, space = 0;
    if (failed(tjDecompressHeader3(codec.get(), file.data(), file.size(), &width, &height, &subsampling, &space)))
        return Fail("damaged JPEG: {}", tjGetErrorStr2(codec.get()));
    // Judged at full size, so a picture over the limit is refused even when `most` is small.
    if (auto checked = CheckSize(width, height); !checked)
        return Fail(checked);
    // Shrinking while decoding also spares the memory of the whole picture.
    const Size scaled = JpegScaled({width, height}, Within({width, height}, most));
    Picture picture(scaled, PixelFormat::RGB24);
    // The decoder derives its scaling factor from the size given here, which is why that comes
    // from `JpegScaled`. A pitch of 0 means rows without padding.
    if (failed(tjDecompress2(codec.get(), file.data(), file.size(), picture.Pixels().data(), scaled.x, 0, scaled.y,
                             TJPF_RGB, TJFLAG_BOTTOMUP | TJFLAG_LIMITSCANS)))
        return Fail("damaged JPEG: {}", tjGetErrorStr2(codec.get()));
    return picture;
}

} // namespace

Result<Picture> Picture::Decode(ByteView file) {
    return Decode(file, Size(std::numeric_limits<int>::max()));
}

Result<Picture> Picture::Decode(ByteView file, Size most) {
    auto picture = AsText(file).starts_with("\x89PNG")        ? DecodePng(file, most)
                   : AsText(file).starts_with("\xFF\xD8\xFF") ? DecodeJpeg(file, most)
                                                              : Fail("not a PNG or JPEG picture");
    // Takes a JPEG the rest of the way, such as from 1000 x 750 to 900 x 675; a PNG already fits
    // by now.
    if (picture && picture->GetSize() != Within(picture->GetSize(), most))
        *picture = picture->Resized(Within(picture->GetSize(), most));
    return picture;
}

Result<Picture> Picture::Load(const std::string& path) {
    const auto file = Files::Read(path);
    if (!file)
        return Fail(file);
    auto picture = Decode(*file);
    if (!picture)
        return Fail("{}: {}", path, picture.error());
    return picture;
}

Result<Bytes> Picture::EncodePng() const {
    if (IsEmpty())
        return Fail("the picture is empty");
    Png png;
    png.width = mSize.x;
    png.height = mSize.y;
    png.format = mFormat == PixelFormat::RGBA32 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    Bytes file(size);
    // `size` goes in as the room in the buffer and comes out as the bytes used, to which the
    // result is then cut.
    if (!png_image_write_to_memory(&png, file.data(), &size, 0, mPixels.data(), png.Stride(), nullptr))
        return Fail("cannot encode a PNG: {}", png.message);
    return Bytes(file.begin(), file.begin() + size);
}

Result<Bytes> Picture::EncodeJpeg(int quality) const {
    if (IsEmpty())
        return Fail("the picture is empty");
    const JpegCodec codec(tjInitCompress(), tjDestroy);
    unsigned char* file = nullptr;
    unsigned long size = 0;
    // Full colour resolution: captures hold thin coloured pen strokes and text.
    const int status =
        tjCompress2(codec.get(), mPixels.data(), mSize.x, 0, mSize.y, Channels() == 4 ? TJPF_RGBA : TJPF_RGB, &file,
                    &size, TJSAMP_444, std::clamp(quality, 1, 100), TJFLAG_BOTTOMUP);
    // The library allocated this buffer, so `tjFree` must release it. It is owned before the
    // status is checked, so that a failure frees it too.
    const std::unique_ptr<unsigned char, decltype(&tjFree)> owned(file, tjFree);
    if (status != 0)
        return Fail("cannot encode a JPEG: {}", tjGetErrorStr2(codec.get()));
    return Bytes(file, file + size);
}

Result<> Picture::Save(const std::string& path, Files::Parents parents) const {
    const std::string extension = strings::Lower(paths::Extension(path));
    const auto file = extension == ".jpg" || extension == ".jpeg" ? EncodeJpeg() : EncodePng();
    // Encoding comes first, so a picture that cannot be encoded leaves whatever is at `path`
    // untouched.
    return file ? Files::Write(path, *file, parents) : Fail(file);
}

} // namespace soma
