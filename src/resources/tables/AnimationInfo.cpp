/*
 * Names the stored fields of a clip and its list; the list calls the base first, which adds the
 * rows.
 */
#include "resources/tables/AnimationInfo.h"

namespace soma {

void AnimationInfo::Describe(Fields& fields) {
    fields.Add("Id", Id);
    fields.Add("Name", Name);
    fields.Add("Info", Info);
    fields.Add("Path", Path);
    fields.Add("Content", Content);
}

void AnimationListInfo::Describe(Fields& fields) {
    DataInfoBase::Describe(fields);
    fields.Add("DefaultAnimation", DefaultAnimation);
}

} // namespace soma
