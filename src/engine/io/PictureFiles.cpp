#include <memory>

#include <png.h>
#include <turbojpeg.h>

#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/Picture.h"

namespace soma {
namespace {

using JpegCodec = std::unique_ptr<void, decltype(&tjDestroy)>;

struct Png : png_image {
    Png() : png_image{.version = PNG_IMAGE_VERSION} {}
    Png(const Png&) = delete;
    ~Png() { png_image_free(this); }

    /// A negative stride puts the bottom row first.
    png_int_32 Stride() const { return -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(*this)); }
};

Result<Picture> Allocate(std::int64_t width, std::int64_t height, PixelFormat format) {
    if (width < 1 || height < 1 || width * height > Picture::MostPixels)
        return Fail("a picture of {} x {} pixels cannot be shown", width, height);
    return Picture(Size(width, height), format);
}

Result<Picture> DecodePng(ByteView file) {
    Png png;
    if (!png_image_begin_read_from_memory(&png, file.data(), file.size()))
        return Fail("damaged PNG: {}", png.message);
    const bool hasAlpha = png.format & PNG_FORMAT_FLAG_ALPHA;
    png.format = hasAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    auto picture = Allocate(png.width, png.height, hasAlpha ? PixelFormat::RGBA32 : PixelFormat::RGB24);
    if (picture && !png_image_finish_read(&png, nullptr, picture->Pixels().data(), png.Stride(), nullptr))
        return Fail("damaged PNG: {}", png.message);
    return picture;
}

Result<Picture> DecodeJpeg(ByteView file) {
    const JpegCodec codec(tjInitDecompress(), tjDestroy);
    // Cameras write files that draw warnings and still show well.
    const auto failed = [&](int status) { return status != 0 && tjGetErrorCode(codec.get()) == TJERR_FATAL; };
    int width = 0, height = 0, subsampling = 0, space = 0;
    if (failed(tjDecompressHeader3(codec.get(), file.data(), file.size(), &width, &height, &subsampling, &space)))
        return Fail("damaged JPEG: {}", tjGetErrorStr2(codec.get()));
    auto picture = Allocate(width, height, PixelFormat::RGB24);
    if (picture && failed(tjDecompress2(codec.get(), file.data(), file.size(), picture->Pixels().data(), width, 0,
                                        height, TJPF_RGB, TJFLAG_BOTTOMUP | TJFLAG_LIMITSCANS)))
        return Fail("damaged JPEG: {}", tjGetErrorStr2(codec.get()));
    return picture;
}

} // namespace

Result<Picture> Picture::Decode(ByteView file) {
    if (AsText(file).starts_with("\x89PNG"))
        return DecodePng(file);
    if (AsText(file).starts_with("\xFF\xD8\xFF"))
        return DecodeJpeg(file);
    return Fail("not a PNG or JPEG picture");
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
    const std::unique_ptr<unsigned char, decltype(&tjFree)> owned(file, tjFree);
    if (status != 0)
        return Fail("cannot encode a JPEG: {}", tjGetErrorStr2(codec.get()));
    return Bytes(file, file + size);
}

Result<> Picture::Save(const std::string& path, Files::Parents parents) const {
    const std::string extension = strings::Lower(paths::Extension(path));
    const auto file = extension == ".jpg" || extension == ".jpeg" ? EncodeJpeg() : EncodePng();
    return file ? Files::Write(path, *file, parents) : Fail(file);
}

} // namespace soma
