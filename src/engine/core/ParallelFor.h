#pragma once

#include <cstddef>
#include <functional>

namespace soma {

/// Runs `job(0)` to `job(count - 1)` on all cores and waits for them: for tools, not for a frame. A job's exception
/// goes to the caller.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& job);

} // namespace soma
