#pragma once

// A file of `engine/io` open while it is in scope; not for use outside `engine/io`.

#include <span>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/io/Temporaries.h"

namespace soma {

/// After a call that gives false, `errno` says why.
class OpenFile {
public:
    OpenFile(const std::string& path, int flags) : mDescriptor(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() {
        if (IsOpen())
            close(mDescriptor);
    }

    bool IsOpen() const { return mDescriptor >= 0; }
    /// For the calls that it has no method of its own for; -1 when it is not open.
    int Get() const { return mDescriptor; }
    bool GetStatus(struct stat& status) const { return IsOpen() && fstat(mDescriptor, &status) == 0; }
    bool Sync() const { return IsOpen() && fsync(mDescriptor) == 0; }

    /// Fills `piece` from `offset` on; gives how many bytes the file had there, or -1.
    ssize_t ReadAt(std::span<std::uint8_t> piece, std::size_t offset) const;

    /// Pieces of a large file are read side by side. If it ends early, it is read again from the start, and `bytes`
    /// shrinks to what it holds.
    bool ReadInPieces(Bytes& bytes) const;

    /// A test may break it after half the bytes.
    bool Write(ByteView bytes) const { return temporaries::WriteWhole(mDescriptor, bytes); }

private:
    int mDescriptor;
};

} // namespace soma
