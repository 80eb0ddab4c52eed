/*
 * Keeps the table that the static calls of `AppFacade` share.
 */
#include "framework/services/AppFacade.h"

#include "framework/core/PerApplication.h"

namespace soma {

ObjectTable& AppFacade::Table() {
    static PerApplication<ObjectTable> table;
    return *table;
}

} // namespace soma
