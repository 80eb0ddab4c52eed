/*
 * Reads a file by offset, in pieces that several threads may fetch at once through one descriptor.
 */
#include "engine/io/OpenFile.h"

#include <atomic>

#include "engine/core/Threads.h"

namespace soma {

// `pread` leaves the shared file position alone, so threads do not disturb one another. It may
// give less than asked, hence the loop, which ends at a full piece, the end of the file or an
// error other than an interruption.
ssize_t OpenFile::ReadAt(std::span<std::uint8_t> piece, std::size_t offset) const {
    std::size_t done = 0;
    while (done < piece.size()) {
        const ssize_t count =
            pread(mDescriptor, piece.data() + done, piece.size() - done, static_cast<off_t>(offset + done));
        if (count > 0)
            done += count;
        else if (count == 0)
            break;
        else if (errno != EINTR)
            return -1;
    }
    return static_cast<ssize_t>(done);
}

bool OpenFile::ReadInPieces(Bytes& bytes) const {
    std::atomic<int> failure = 0;
    std::atomic<bool> shorter = false;
    Workers::ForEachPiece(bytes.size(), [&](std::size_t offset, std::size_t length) {
        const ssize_t count = ReadAt(std::span(bytes).subspan(offset, length), offset);
        if (count < 0)
            failure = errno; // each thread has its own
        else if (static_cast<std::size_t>(count) < length)
            shorter = true;
    });
    if (failure != 0) {
        // The caller reads `errno` on its own thread, so the worker's value is carried over.
        errno = failure;
        return false;
    }
    if (!shorter)
        return true;
    // Pieces that ended early do not tell where the valid bytes stop, so one plain read from the
    // start settles the length.
    const ssize_t count = ReadAt(bytes, 0);
    if (count >= 0)
        bytes.resize(count);
    return count >= 0;
}

} // namespace soma
