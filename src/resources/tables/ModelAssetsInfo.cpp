/*
 * Pairs members with the names that `Fields` knows them by. A `ModelAssetsInfo` describes itself
 * and passes on its `ModelAssets` list, whose rows have a `Describe` of their own for their two
 * fields.
 */
#include "resources/tables/ModelAssetsInfo.h"

namespace soma {

void ModelAsset::Describe(Fields& fields) {
    fields.Add("Id", Id);
    fields.Add("Index", Index);
}

void ModelAssetsInfo::Describe(Fields& fields) {
    fields.Add("ModelIdentifier", ModelIdentifier);
    fields.Add("BundlePath", BundlePath);
    fields.Add("IsInit", IsInit);
    fields.Add("NameCN", NameCN);
    fields.Add("NameEN", NameEN);
    fields.Add("Resume", Resume);
    fields.Add("ModelType", ModelType);
    fields.Add("InitDis", InitDis);
    fields.Add("InitAngle", InitAngle);
    fields.Add("Position", Position);
    fields.Add("ModelAssets", ModelAssets);
}

} // namespace soma
