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
    if (asked.exchange(false))
        malloc_trim(0);
#endif
}

void GiveBackLargeBlocksAtOnce() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

} // namespace soma::memory
