/*
 * Names the fields of a model record and of the list around it; a renamed field would no longer
 * match the files already written.
 */
#include "resources/tables/BundleInfoData.h"

namespace soma {

void BundleInfoData::Describe(Fields& fields) {
    fields.Add("Type", Type);
    fields.Add("ModelIdentifier", ModelIdentifier);
    fields.Add("IsInit", IsInit);
    fields.Add("BundlePath", BundlePath);
    fields.Add("NameCN", NameCN);
    fields.Add("NameEN", NameEN);
    fields.Add("Resume", Resume);
}

void BundleInfoDataList::Describe(Fields& fields) {
    fields.Add("BundleInfoDatas", BundleInfoDatas);
}

} // namespace soma
