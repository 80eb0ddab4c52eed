#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Result.h"

namespace soma {

/// One http or https request, under way on the network thread for as long as this lives. Features use `WebLoader`.
class Download {
public:
    /// Shared with the network thread.
    struct Transfer;

    /// Escapes what an address may not hold, leaves escapes that are there, and drops the "//" that joining leaves.
    static std::string Escaped(std::string_view address);

    /// Fails once the server has been silent for `timeout` seconds, or has sent more than `mostBytes`.
    Download(const std::string& address, float timeout, std::size_t mostBytes);
    /// What all requests under way may hold together, at first 3 GiB: one that would take more fails.
    static void SetMostBytesInFlight(std::size_t bytes);

    /// Bytes of a body on its way from a server, counted with those of every other for as long as this lives: a
    /// request's, and those of a reader that talks to the server itself. From any thread.
    class Held {
    public:
        Held() = default;
        Held(const Held&) = delete;
        ~Held() { Clear(); }

        /// Counts nothing, and fails, where all bodies under way would then hold more than the sum allows.
        Result<> Add(std::size_t count);
        void Clear();

    private:
        std::size_t mCount = 0;
    };

    Download(const Download&) = delete;
    ~Download();

    bool IsDone() const;
    /// Whether a request is waiting for a server somewhere, for the pace of the frames.
    static bool IsAnyUnderWay();
    /// From 0 to 1; 0 for as long as the size is unknown.
    float Progress() const;
    /// Once, when it is done. The answer 404 gives nothing.
    Result<std::optional<Bytes>> Take();

private:
    std::shared_ptr<Transfer> mTransfer;
};

} // namespace soma
