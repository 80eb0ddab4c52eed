/*
 * Binds the settings of a group to their attribute names, which can differ from the fields, as
 * "align" does.
 */
#include "engine/canvas/layout/LayoutGroup.h"

namespace soma {

void LayoutGroup::Describe(Fields& fields) {
    fields.Add("layout", kind);
    fields.Add("gap", gap);
    fields.Add("padding", padding);
    fields.Add("align", alignment);
    fields.Add("stretch", stretch);
    fields.Add("cell", cell);
    fields.Add("columns", columns);
}

} // namespace soma
