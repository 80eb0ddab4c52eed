/*
 * Has glibc's allocator return freed memory to the system, at once or when a flag is next checked.
 */
#include "engine/core/Memory.h"

#include <atomic>

#include <malloc.h>

namespace soma::memory {
namespace {

std::atomic<bool> asked = false;

} // namespace

void GiveBackFreedSoon() {
    asked = true;
}

void GiveBackIfAsked() {
#ifdef __GLIBC__
    // Clears the flag while reading it, so many requests cost one trim.
    if (asked.exchange(false))
        malloc_trim(0);
#endif
}

void GiveBackFreedNow() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void GiveBackLargeBlocksAtOnce(std::size_t bytes) {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(bytes));
#endif
}

} // namespace soma::memory
