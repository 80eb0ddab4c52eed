/*
 * Keeps the table that `SimpleContext`'s static calls share, apart from `AppFacade`'s.
 */
#include "framework/services/SimpleContext.h"

#include "framework/core/PerApplication.h"

namespace soma {

ObjectTable& SimpleContext::Table() {
    static PerApplication<ObjectTable> table;
    return *table;
}

} // namespace soma
