/*
 * Throws the error for Handle's `*` and `->` on null.
 */
#include "engine/core/Handle.h"

#include <stdexcept>

namespace soma::detail {

void ThrowNullHandle() {
    throw std::logic_error("use of an object that is absent or was destroyed");
}

} // namespace soma::detail
