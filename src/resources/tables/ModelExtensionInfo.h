#pragma once

#include "resources/tables/DataInfoBase.h"

namespace soma {

enum class ModelExtensionTypeEnum { WORD, MODEL, VIDEO, PICTURE, DATA };

/// A description, a related model or a piece of media.
struct ModelExtensionInfo {
    std::string Id;
    std::string NameCN;
    std::string NameEN;
    std::string Type; ///< Mostly the name of a `ModelExtensionTypeEnum`; links also hold others, such as "SCENE".
    std::string ThumbPath;
    std::string videoPath;
    std::string audioPath;
    std::string Content;

    /// Empty for a number that is no `ModelExtensionTypeEnum`.
    static std::string GetTypeName(int index);
    /// -1, and a warning, unless `Type` is exactly the name of one.
    int GetTypeIndex() const;

    void Describe(Fields& fields);
};

class ModelExtensionInfoList : public IndexedTable<ModelExtensionInfo> {};

} // namespace soma
