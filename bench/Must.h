#pragma once

#include <stdexcept>

#include "engine/core/Result.h"

namespace soma::bench {

/// Throws a failure, as the commands report theirs.
template <class T>
T Must(Result<T> result) {
    if (!result)
        throw std::runtime_error(result.error());
    return *std::move(result);
}

} // namespace soma::bench
