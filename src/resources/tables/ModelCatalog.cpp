/*
 * Names a catalog's two fields for `Fields`, spelled as the members are.
 */
#include "resources/tables/ModelCatalog.h"

namespace soma {

void ModelCatalog::Describe(Fields& fields) {
    fields.Add("Name", Name);
    fields.Add("Models", Models);
}

} // namespace soma
