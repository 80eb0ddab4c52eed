#include "ar/ARCardInfo.h"

#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/Locations.h"

namespace soma {

void ARTransfrom::Describe(Fields& fields) {
    fields.Add("localPosition", localPosition);
    fields.Add("localEulerAngles", localEulerAngles);
    fields.Add("scale", scale);
}

std::string ARCardInfo::ImageNameOf(std::string_view imagePath) {
    const std::string name = paths::FileName(imagePath);
    return name.substr(0, name.find('.'));
}

Result<ARCardInfo> ARCardInfo::Load(const std::string& folder) {
    const auto file = locations::Read(paths::Join(folder, FileName));
    if (!file)
        return Fail(file);
    return FromJson<ARCardInfo>(AsText(*file));
}

std::string ARCardInfo::FileText() const {
    std::string text;
    for (const char32_t character : strings::Decode(ToJson(*this)))
        text += character < 128 ? static_cast<char>(character) : '?';
    return text;
}

Result<> ARCardInfo::Save(const std::string& folder) const {
    return Files::Write(paths::Join(folder, FileName), FileText());
}

void ARCardInfo::Describe(Fields& fields) {
    fields.Add("imageName", imageName);
    fields.Add("imagePath", imagePath);
    fields.Add("modelName", modelName);
    fields.Add("modelPath", modelPath);
    fields.Add("imageType", imageType);
    fields.Add("transform", transform);
}

} // namespace soma
