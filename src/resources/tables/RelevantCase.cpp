/*
 * Names a case's three text fields for `Fields`, spelled as the members are.
 */
#include "resources/tables/RelevantCase.h"

namespace soma {

void RelevantCase::Describe(Fields& fields) {
    fields.Add("Id", Id);
    fields.Add("Title", Title);
    fields.Add("Resume", Resume);
}

} // namespace soma
