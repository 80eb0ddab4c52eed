/*
 * Describes the fields of an information row and looks rows up by walking the list.
 */
#include "resources/tables/ModelInfomation.h"

#include <algorithm>

namespace soma {

void ModelInfomation::Describe(Fields& fields) {
    fields.Add("Id", Id);
    fields.Add("NameCN", NameCN);
    fields.Add("NameEN", NameEN);
    fields.Add("AudioPath", AudioPath);
    fields.Add("Resume", Resume);
}

ModelInfomationCollection::Row ModelInfomationCollection::GetInfo(const std::string& id) const {
    // The projection reads `Id` through each row's pointer, so no row may be null. Of rows with
    // the same id the first wins.
    const auto found = std::ranges::find(InfoList, id, &ModelInfomation::Id);
    return found == InfoList.end() ? nullptr : *found;
}

} // namespace soma
