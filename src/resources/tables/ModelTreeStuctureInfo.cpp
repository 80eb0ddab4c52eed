/*
 * Describes a node; `Children` holds nodes of the same type, so the description nests.
 */
#include "resources/tables/ModelTreeStuctureInfo.h"

namespace soma {

void ModelTreeStuctureInfo::Describe(Fields& fields) {
    fields.Add("Id", Id);
    fields.Add("Children", Children);
}

} // namespace soma
