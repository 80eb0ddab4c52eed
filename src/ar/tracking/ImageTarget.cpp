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

Result<ImageTarget> ImageTarget::FromImageFile(ByteView file, std::string name, float scale,
                                               std::optional<CompiledPicture> compiled, Learning learning) {
    const auto picture = Picture::Decode(file);
    if (!picture)
        return Fail("decode image file data failed: {}", picture.error());
    const auto learned = learning == Learning::Allowed ? PictureTarget::Learn(*picture, compiled)
                         : compiled                    ? PictureTarget::Recall(*picture, compiled->bytes)
                                                       : Fail("nothing is compiled of it");
    if (!learned)
        return Fail("create image target failed from image target parameters: {}", learned.error());
    const Vec2 size(picture->GetSize());
    return ImageTarget{std::move(name), scale, size.y / size.x, *learned};
}

Result<ImageTarget> ImageTarget::FromTargetData(ByteView file, std::optional<CompiledPicture> compiled,
                                                Learning learning) {
    const std::string_view line = AsText(file).substr(0, AsText(file).find('\n'));
    const ByteView image = file.subspan(std::min(line.size() + 1, file.size()));
    const auto heading = FromJson<TargetHeading>(line);
    auto target = heading ? FromImageFile(image, heading->name, heading->scale, compiled, learning) : Fail(heading);
    if (!target)
        return Fail("create image target failed from image target target data: {}", target.error());
    return target;
}

} // namespace soma
