#pragma once

#include <cstddef>

namespace soma::memory {

/// From any thread: hands back to the system, at the end of the frame, what has been freed by then. The allocator
/// keeps freed memory with the thread that took it, so after a model of some hundred megabytes has gone, the process
/// would otherwise stay as large, and grow with every model that a different worker unpacked.
void GiveBackFreedSoon();

/// For the end of the frame, once what was destroyed in it has gone.
void GiveBackIfAsked();

/// From any thread, at once: for work that takes some hundreds of megabytes in small pieces for a moment, such as
/// learning a page, among which what it keeps lies.
void GiveBackFreedNow();

/// For a program that makes and drops large arrays one after another: a block of `bytes` or more goes back to the
/// system as soon as it is freed. The allocator would otherwise come to keep freed blocks of the sizes it has seen (up
/// to 32 MiB), so a large mesh would take a quarter more memory than it holds, and a book's pages the memory that each
/// used for a moment.
void GiveBackLargeBlocksAtOnce(std::size_t bytes);

} // namespace soma::memory
