// What the host writes to the player: calls, answers and anything else, through the same pipe link as in the e-book
// build. The player first asks a question, and then takes the calls.

#include <fcntl.h>
#include <unistd.h>

#include "engine/host/HostChannel.h"
#include "fuzz/Fuzz.h"

namespace soma::fuzz {
namespace {

/// What a pipe holds without a reader; the rest of a longer input is dropped.
constexpr std::size_t MostBytes = 60000;

} // namespace

std::vector<Bytes> Seeds() {
    const std::string_view lines = "{\"call\":\"ShowModel\",\"args\":[\"/books/eye/Eye\"]}\n"
                                   "{\"result\":\"/books/eye\",\"id\":1}\r\n"
                                   "{\"call\":\"SetLoadSize\",\"args\":[160.5]}\n"
                                   "{\"call\":\"ShowAR\"}\n"
                                   "{\"result\":true}";
    return {{lines.begin(), lines.end()}};
}

void Run(ByteView input) {
    int ends[2];
    if (pipe(ends) != 0)
        return;
    const std::string_view text = AsText(input.first(std::min(input.size(), MostBytes)));
    std::ignore = write(ends[1], text.data(), text.size());
    close(ends[1]);
    const int toHost = open("/dev/null", O_WRONLY);

    HostChannel channel{PipeLink(ends[0], toHost)};
    std::ignore = channel.Ask({"GetCommonPath", {}});
    while (channel.Receive()) {
    }
    close(toHost);
    close(ends[0]);
}

} // namespace soma::fuzz
