#pragma once

namespace soma::memory {

/// From any thread: hands back to the system, at the end of the frame, what has been freed by then. The allocator
/// keeps freed memory with the thread that took it, so after a model of some hundred megabytes has gone, the process
/// would otherwise stay as large, and grow with every model that a different worker unpacked.
void GiveBackFreedSoon();

/// For the end of the frame, once what was destroyed in it has gone.
void GiveBackIfAsked();

/// For a program that makes and drops large arrays one after another, such as the packer: a block of a megabyte or
/// more goes back to the system as soon as it is freed. The allocator would otherwise come to keep freed blocks of the
/// sizes it has seen, and a large mesh would take a quarter more memory than it holds.
void GiveBackLargeBlocksAtOnce();

} // namespace soma::memory
