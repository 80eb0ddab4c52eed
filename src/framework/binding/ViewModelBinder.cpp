/*
 * Holds the one table that all the binder's templates share.
 */
#include "framework/binding/ViewModelBinder.h"

#include "framework/core/PerApplication.h"

namespace soma {

ObjectTable& ViewModelBinder::Table() {
    static PerApplication<ObjectTable> table;
    return *table;
}

} // namespace soma
