#pragma once

namespace soma::memory {

/// From any thread: hands back to the system, at the end of the frame, what has been freed by then. The allocator
/// keeps freed memory with the thread that took it, so after a model of some hundred megabytes has gone, the process
/// would otherwise stay as large, and grow with every model that a different worker unpacked.
void GiveBackFreedSoon();

/// For the end of the frame, once what was destroyed in it has gone.
void GiveBackIfAsked();

} // namespace soma::memory
