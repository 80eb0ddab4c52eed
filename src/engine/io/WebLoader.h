#pragma once

#include <optional>
#include <string>

#include "engine/core/Action.h"
#include "engine/core/Result.h"
#include "engine/core/Routine.h"

namespace soma {

/// Fetches an http or https address, or any local location (see Locations.h), without stalling the frame.
///
///     const Result<Bytes> file = co_await WebLoader::Fetch(address, {this, &Panel::ShowProgress});
///
/// A fetch takes at least one frame and is given up when its waiter is stopped. `progress` is raised from 0 to 1 in
/// each frame of waiting. Blanks and Chinese in an address need no escaping. Certificates are checked, against the file
/// in SSL_CERT_FILE if that is set.
class WebLoader {
public:
    /// The most bytes that a server may send for each kind of file, so that one that never ends, or many of them at
    /// once, cannot fill the memory. All requests together are held to `Download::SetMostBytesInFlight`.
    struct Most {
        static constexpr std::size_t Text = std::size_t{64} << 20;
        static constexpr std::size_t Picture = std::size_t{256} << 20;
        static constexpr std::size_t Media = std::size_t{1} << 30;
        static constexpr std::size_t Bundle = std::size_t{2} << 30;
    };

    /// `timeout` is how many real seconds the server may stay silent; a slow download is never cut short. `mostBytes`
    /// holds a server to the size of the kind of file; a local file is not held to it.
    static Task<Result<Bytes>> Fetch(std::string address, Action<float> progress = {}, float timeout = DefaultTimeout(),
                                     std::size_t mostBytes = Most::Text);
    /// A missing file, or the answer 404, is no failure, but gives nothing.
    static Task<Result<std::optional<Bytes>>> FetchIfPresent(std::string address, Action<float> progress = {},
                                                             float timeout = DefaultTimeout(),
                                                             std::size_t mostBytes = Most::Text);

    static float DefaultTimeout();
    static void SetDefaultTimeout(float seconds);
};

} // namespace soma
