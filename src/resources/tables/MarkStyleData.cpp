/*
 * Names the stored fields of a mark style, whose `Id` indexes its table.
 */
#include "resources/tables/MarkStyleData.h"

namespace soma {

void MarkStyleData::Describe(Fields& fields) {
    fields.Add("Id", Id);
    fields.Add("configIconName", configIconName);
    fields.Add("markIconName", markIconName);
}

} // namespace soma
