/*
 * Shares the indices among threads through one atomic counter, so a slow job holds up only its own
 * thread.
 */
#include "engine/core/ParallelFor.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace soma {

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& job) {
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < count; index = next++)
            job(index);
    };
    std::vector<std::future<void>> others;
    // Starts at 1 because the caller works too: 3 jobs on 8 cores start 2 threads.
    for (std::size_t i = 1; i < std::min<std::size_t>(count, std::thread::hardware_concurrency()); ++i)
        others.push_back(std::async(std::launch::async, work));
    work();
    for (auto& other : others)
        other.get();
}

} // namespace soma
