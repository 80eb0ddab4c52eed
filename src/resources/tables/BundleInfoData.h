#pragma once

#include "engine/core/Fields.h"

namespace soma {

/// How a model folder is shown.
enum class ModelType { ANATOMY, ANIMATION, SINGLE, SINGLE_LIGHT, SINGLE_ANATOMY, ANIMATION_SINGLE, SCENE };

/// A folder's model record.
struct BundleInfoData {
    static constexpr const char* FileName = "Config.dat";

    std::string Type = "ANATOMY"; ///< The name of a `ModelType`.
    std::string ModelIdentifier;
    bool IsInit = true;     ///< Whether it loads when its book is opened.
    std::string BundlePath; ///< Its bundle's name, in any case, and the start of its assets' ids.
    std::string NameCN;
    std::string NameEN;
    std::string Resume;

    void Describe(Fields& fields);
};

struct BundleInfoDataList {
    std::vector<BundleInfoData> BundleInfoDatas;

    void Describe(Fields& fields);
};

} // namespace soma
