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
    /// `timeout` is how many real seconds the server may stay silent; a slow download is never cut short.
    static Task<Result<Bytes>> Fetch(std::string address, Action<float> progress = {},
                                     float timeout = DefaultTimeout());
    /// A missing file, or the answer 404, is no failure, but gives nothing.
    static Task<Result<std::optional<Bytes>>> FetchIfPresent(std::string address, Action<float> progress = {},
                                                             float timeout = DefaultTimeout());

    static float DefaultTimeout();
    static void SetDefaultTimeout(float seconds);
};

} // namespace soma
