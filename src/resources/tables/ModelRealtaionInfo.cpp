/*
 * Describes the fields of a part's relation row and finds the id of its describing entry.
 */
#include "resources/tables/ModelRealtaionInfo.h"

namespace soma {

void ModelRealtaionInfo::Describe(Fields& fields) {
    fields.Add("Id", Id);
    fields.Add("NameCN", NameCN);
    fields.Add("NameEN", NameEN);
    fields.Add("ResumeId", ResumeId);
    fields.Add("ReleationIds", ReleationIds);
}

// `nullopt` means that there is no such row; a row whose `ResumeId` is empty still gives a string,
// an empty one.
std::optional<std::string> ModelRealtaionInfoList::GetResumeID(const std::string& id) const {
    const Row row = GetInfo(id);
    return row ? std::optional(row->ResumeId) : std::nullopt;
}

} // namespace soma
