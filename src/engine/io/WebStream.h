#pragma once

#include <memory>
#include <span>
#include <stop_token>
#include <string>
#include <variant>

#include "engine/core/Result.h"

namespace soma {

/// A file on a server, read in parts as a reader needs them, on the reader's own thread and by the rules of every
/// other request (see `Download`). For a video, which seeks about a file that may be larger than the memory.
class WebStream {
public:
    /// Blocks until the server has answered. A server that sends no part of a file alone gives the file whole, read no
    /// further than `mostWholeBytes` and counted with the downloads under way until it is whole. Giving up once `stop`
    /// is asked, or once the server has been silent for `timeout` seconds, fails.
    static Result<std::variant<Bytes, std::unique_ptr<WebStream>>>
    Open(const std::string& address, float timeout, std::stop_token stop, std::size_t mostWholeBytes);
    WebStream(const WebStream&) = delete;
    ~WebStream();

    std::uint64_t Size() const { return mSize; }
    /// Up to `to.size()` bytes from `offset`; 0 at the end. Blocks, as `Open` does.
    Result<std::size_t> ReadAt(std::uint64_t offset, std::span<std::uint8_t> to);

private:
    struct Answer;

    WebStream(const std::string& address, float timeout, std::stop_token stop);
    /// Asks for the part that begins at `offset`, and gives the status of the answer that the server sent.
    Result<long> Get(std::uint64_t offset, std::size_t mostWholeBytes);

    std::unique_ptr<Answer> mAnswer;
    std::uint64_t mSize = 0;
    /// The part that was read last, and where it begins.
    Bytes mPart;
    std::uint64_t mPartStart = 0;
};

} // namespace soma
