#pragma once

#include "engine/core/Fields.h"

namespace soma {

struct ModelAsset {
    std::string Id; ///< A template's name under the bundle path.
    std::string Index;

    void Describe(Fields& fields);
};

/// The parts of a model and its first view. It lies in the model's bundle, at `BundlePath` + "/ModelAssets".
struct ModelAssetsInfo : Asset {
    std::string ModelIdentifier;
    std::string BundlePath;
    bool IsInit = true;
    std::string NameCN;
    std::string NameEN;
    std::string Resume;
    std::string ModelType = "ANATOMY";
    float InitDis = 10; ///< The camera's distance.
    Vec3 InitAngle;     ///< Its turn (x) and tilt (y).
    Vec3 Position;      ///< Its pivot.
    std::vector<ModelAsset> ModelAssets;

    void Describe(Fields& fields) override;
};

} // namespace soma
