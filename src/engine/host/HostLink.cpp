#include "engine/host/HostLink.h"

#include <csignal>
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
        const ssize_t written = write(mOutput, left.data(), left.size());
        if (written >= 0)
            left.remove_prefix(written);
        else if (errno != EINTR)
            return Log::Error("cannot write to the host: {}", std::generic_category().message(errno));
    }
}

std::optional<std::string> PipeLink::Read(double seconds) {
    const double deadline = Clock::RealTime() + seconds;
    SkipLongLine();
    while (!mHasEnded && !mUnread.contains('\n')) {
        if (!Fill(std::max(deadline - Clock::RealTime(), 0.0)))
            return std::nullopt;
        SkipLongLine();
    }
    if (mUnread.empty() || mIsSkipping)
        return std::nullopt;
    std::string line = mUnread.substr(0, mUnread.find('\n'));
    mUnread.erase(0, line.size() + 1);
    return line;
}

void PipeLink::SkipLongLine() {
    const std::size_t end = mUnread.find('\n');
    if (!mIsSkipping && end == std::string::npos && mUnread.size() > mLongestLine) {
        Log::Warning("skipped a line from the host that is longer than {} bytes", mLongestLine);
        mIsSkipping = true;
    }
    if (!mIsSkipping)
        return;
    mUnread.erase(0, end == std::string::npos ? end : end + 1);
    mIsSkipping = end == std::string::npos;
}

bool PipeLink::Fill(double seconds) {
    pollfd input{.fd = mInput, .events = POLLIN};
    if (poll(&input, 1, static_cast<int>(std::ceil(seconds * 1000))) <= 0)
        return false;
    char buffer[4096];
    const ssize_t count = read(mInput, buffer, sizeof buffer);
    if (count > 0)
        mUnread.append(buffer, count);
    else
        mHasEnded = count == 0 || (errno != EINTR && errno != EAGAIN);
    return true;
}

} // namespace soma
