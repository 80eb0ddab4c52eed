/*
 * Describes a menu row; `Child` holds rows of the same type, so menus nest to whatever depth the
 * data has.
 */
#include "resources/tables/TreeMenuData.h"

namespace soma::anatomy {

void TreeMenuData::Describe(Fields& fields) {
    fields.Add("Id", Id);
    fields.Add("Name", Name);
    fields.Add("Content", Content);
    fields.Add("Type", Type);
    fields.Add("Value", Value);
    fields.Add("Child", Child);
}

} // namespace soma::anatomy
