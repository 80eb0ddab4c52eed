/*
 * Binds an object's layout settings to their attribute names; the field `ignore` is written
 * "ignore-layout".
 */
#include "engine/canvas/layout/LayoutItem.h"

#include "engine/core/Fields.h"

namespace soma {

void LayoutItem::Describe(Fields& fields) {
    fields.Add("grow", grow);
    fields.Add("ignore-layout", ignore);
    fields.Add("fit", fit);
    fields.Add("min-size", minSize);
    fields.Add("max-size", maxSize);
}

} // namespace soma
