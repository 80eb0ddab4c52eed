/*
 * Makes a trackable target out of file bytes. Read tries what was compiled of the picture and
 * keeps the reason if it is refused; Learn then works from the same picture and hands that reason
 * on. Both get the picture through Decode, which keeps the outcome of DecodeFile, and end in Made.
 */
#include "ar/tracking/ImageTarget.h"

#include "engine/core/Fields.h"

namespace soma {
namespace {

struct TargetHeading {
    std::string name;
    float scale = 1;

    void Describe(Fields& fields) {
        fields.Add("name", name);
        fields.Add("scale", scale);
    }
};

} // namespace

Result<ImageTarget> ImageTarget::FromTargetData(ByteView file) {
    // DecodeFile replaces this name and scale with those in the heading.
    return Making(Making::Kind::TargetData, Bytes(file.begin(), file.end()), "", 1).Learn();
}

ImageTarget::Making::Making(Kind kind, Bytes file, std::string name, float scale, std::optional<Compiled> compiled)
    : mKind(kind), mFile(std::move(file)), mName(std::move(name)), mScale(scale), mCompiled(std::move(compiled)) {}

Result<ImageTarget> ImageTarget::Making::Read() {
    if (!mCompiled)
        return Fail("nothing is compiled of it");
    if (const Result<> decoded = Decode(); !decoded)
        return Fail(decoded);
    const auto recalled = PictureTarget::Recall(**mPicture, mCompiled->bytes);
    if (!recalled) {
        mRefusal = recalled.error();
        return Fail(recalled);
    }
    return Made(*recalled);
}

Result<ImageTarget> ImageTarget::Making::Learn() {
    if (const Result<> decoded = Decode(); !decoded)
        return Fail(decoded);
    const auto given =
        mCompiled && !mRefusal ? std::optional(CompiledPicture{mCompiled->bytes, mCompiled->path}) : std::nullopt;
    // mRefusal is set only after Read has found mCompiled present, so its path can be read here.
    const auto learned = mRefusal ? PictureTarget::LearnInstead(**mPicture, mCompiled->path, *mRefusal)
                                  : PictureTarget::Learn(**mPicture, given);
    if (!learned)
        return Failure(fmt::format("create image target failed from image target parameters: {}", learned.error()));
    return Made(*learned);
}

Result<> ImageTarget::Making::Decode() {
    // A failure is kept as well, so a file that cannot be decoded is tried only once.
    if (!mPicture)
        mPicture = DecodeFile();
    return *mPicture ? Result<>() : Fail(*mPicture);
}

void ImageTarget::Making::SetAside() {
    // Only a decoded picture is dropped. A kept failure makes a later Learn fail at once.
    if (mPicture && *mPicture)
        mPicture.reset();
}

Result<Picture> ImageTarget::Making::DecodeFile() {
    ByteView image = mFile;
    if (mKind == Kind::TargetData) {
        const std::string_view line = AsText(mFile).substr(0, AsText(mFile).find('\n'));
        // The picture starts after the line break: a heading of 30 bytes puts it at offset 31.
        // Without a line break nothing is left for the picture, and the min keeps the offset
        // within the file.
        image = image.subspan(std::min(line.size() + 1, image.size()));
        const auto heading = FromJson<TargetHeading>(line);
        if (!heading)
            return Failure(heading.error());
        mName = heading->name;
        mScale = heading->scale;
    }
    auto picture = Picture::Decode(image);
    if (!picture)
        return Failure(fmt::format("decode image file data failed: {}", picture.error()));
    return picture;
}

std::unexpected<std::string> ImageTarget::Making::Failure(std::string reason) const {
    if (mKind == Kind::ImageFile)
        return std::unexpected(std::move(reason));
    return Fail("create image target failed from image target target data: {}", reason);
}

ImageTarget ImageTarget::Making::Made(PictureTarget learned) const {
    // A picture of 800 by 600 gives a share of 0.75.
    const Vec2 size((*mPicture)->GetSize());
    return ImageTarget{mName, mScale, size.y / size.x, std::move(learned)};
}

} // namespace soma
