/*
 * Moves lines over two file descriptors, with a buffer between the raw reads and the lines handed
 * out. Reading searches the buffer first and polls for more input only when no line end is in it,
 * so one read can serve several calls. An unfinished line stays in the buffer when time runs out,
 * and the next call continues it. A failed write or the end of the input is remembered, which
 * tells callers that no answer can come.
 */
#include "engine/host/HostLink.h"

#include <cerrno>
#include <csignal>
#include <utility>

#include <poll.h>
#include <unistd.h>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace soma {

void PipeLink::Write(std::string_view line) {
    // A host that has gone must not take the player with it.
    std::signal(SIGPIPE, SIG_IGN);
    const std::string whole = fmt::format("{}\n", line);
    for (std::string_view left = whole; !left.empty();) {
        // A pipe may take only part of the line, so the loop goes on with the rest.
        const ssize_t written = write(mOutput, left.data(), left.size());
        if (written >= 0) {
            left.remove_prefix(written);
            continue;
        }
        if (errno == EINTR)
            continue;
        mHasFailedWrite = true;
        // Nobody reads any more: a host that has gone is no failure of the player.
        if (errno == EPIPE)
            return Log::Info("the host has gone; not sent: {:.200}", line);
        return Log::Error("cannot write to the host: {}", std::generic_category().message(errno));
    }
}

std::optional<std::string> PipeLink::Read(double seconds) {
    const double deadline = Clock::RealTime() + seconds;
    for (;;) {
        // Only what has come since the last look can hold the line's end.
        if (const std::size_t end = mUnread.find('\n', mScanned); end != std::string::npos) {
            std::string line = mIsSkipping ? std::string() : mUnread.substr(0, end);
            mUnread.erase(0, end + 1);
            // The bytes after this line have not been searched yet, so the next search must begin
            // at the front.
            mScanned = 0;
            // When the end belongs to a line that was too long, only the flag is cleared, and the
            // search goes on with the line after it.
            if (!std::exchange(mIsSkipping, false))
                return line;
            continue;
        }
        SkipLongLine();
        // Checked after the search, so lines that were buffered before the input ended are still
        // handed out one by one.
        if (mHasEnded)
            break;
        // Never below 0, as `poll` would take a negative time as a wait without end.
        if (!Fill(std::max(deadline - Clock::RealTime(), 0.0)))
            return std::nullopt;
    }
    // Input that ends without a line end still gives its last, unfinished line, once.
    if (mUnread.empty())
        return std::nullopt;
    mScanned = 0;
    return std::exchange(mUnread, {});
}

void PipeLink::SkipLongLine() {
    if (!mIsSkipping && mUnread.size() > mLongestLine) {
        Log::Warning("skipped a line from the host that is longer than {} bytes", mLongestLine);
        mIsSkipping = true;
    }
    if (mIsSkipping)
        mUnread.clear();
    mScanned = mUnread.size();
}

bool PipeLink::Fill(double seconds) {
    pollfd input{.fd = mInput, .events = POLLIN};
    // Rounded up to whole milliseconds: 0.0004 s waits 1 ms, where rounding down would make it 0
    // and return at once.
    if (poll(&input, 1, static_cast<int>(std::ceil(seconds * 1000))) <= 0)
        return false;
    const std::size_t before = mUnread.size();
    mUnread.resize(before + ReadSize);
    const ssize_t count = read(mInput, mUnread.data() + before, ReadSize);
    mUnread.resize(before + std::max<ssize_t>(count, 0));
    // A count of 0 is the end of the input. An interrupted read or one with nothing ready is not,
    // so `Read` tries again in the time left; other errors count as the end.
    if (count <= 0)
        mHasEnded = count == 0 || (errno != EINTR && errno != EAGAIN);
    return true;
}

} // namespace soma
