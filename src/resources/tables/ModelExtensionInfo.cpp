/*
 * Describes an extension entry's fields and converts between its textual type and the numbers of
 * `ModelExtensionTypeEnum`.
 */
#include "resources/tables/ModelExtensionInfo.h"

#include "engine/core/Log.h"

namespace soma {

void ModelExtensionInfo::Describe(Fields& fields) {
    fields.Add("Id", Id);
    fields.Add("NameCN", NameCN);
    fields.Add("NameEN", NameEN);
    fields.Add("Type", Type);
    fields.Add("ThumbPath", ThumbPath);
    fields.Add("videoPath", videoPath);
    fields.Add("audioPath", audioPath);
    fields.Add("Content", Content);
}

std::string ModelExtensionInfo::GetTypeName(int index) {
    return std::string(EnumName(static_cast<ModelExtensionTypeEnum>(index)));
}

int ModelExtensionInfo::GetTypeIndex() const {
    // Comparing with `EnumName` again demands the exact spelling, whatever else the parser might
    // accept. "VIDEO" gives 2, as the enum counts from WORD = 0; "SCENE" gives the warning and -1.
    if (const auto type = ParseEnum<ModelExtensionTypeEnum>(Type); type && EnumName(*type) == Type)
        return std::to_underlying(*type);
    Log::Warning("entry \"{}\" has the unknown type \"{}\"", Id, Type);
    return -1;
}

} // namespace soma
