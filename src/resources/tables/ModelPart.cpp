/*
 * Hands a part's fields to `Fields`, the list `AdjoiningModles` included, each under its member's
 * name.
 */
#include "resources/tables/ModelPart.h"

namespace soma {

void ModelPart::Describe(Fields& fields) {
    fields.Add("Id", Id);
    fields.Add("Index", Index);
    fields.Add("BodyPosition", BodyPosition);
    fields.Add("AdjoiningModles", AdjoiningModles);
}

} // namespace soma
