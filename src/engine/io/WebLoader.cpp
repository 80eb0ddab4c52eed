/*
 * Fetches a file for a waiting coroutine, from a server or a local location. FetchIfPresent does
 * the work, and Fetch turns its empty result into an error that names the address.
 */
#include "engine/io/WebLoader.h"

#include "engine/core/Threads.h"
#include "engine/io/Download.h"
#include "engine/io/Locations.h"
#include "engine/io/Paths.h"

namespace soma {
namespace {

// In seconds. A call that names no timeout reads this when it is made, so a change holds for later
// calls.
float defaultTimeout = 15;

} // namespace

Task<Result<Bytes>> WebLoader::Fetch(std::string address, Action<float> progress, float timeout,
                                     std::size_t mostBytes) {
    co_return locations::Required(co_await FetchIfPresent(address, progress, timeout, mostBytes), address);
}

Task<Result<std::optional<Bytes>>> WebLoader::FetchIfPresent(std::string address, Action<float> progress, float timeout,
                                                             std::size_t mostBytes) {
    const LoadingScope loading;
    if (!paths::IsRemote(address)) {
        progress(0);
        co_await NextFrame();
        co_return co_await OnWorker([address] { return locations::ReadIfPresent(address); });
    }
    Download download(address, timeout, mostBytes);
    // The test comes last, so even a download that is done at once raises its progress and takes a
    // frame.
    do {
        progress(download.Progress());
        co_await NextFrame();
    } while (!download.IsDone());
    co_return download.Take();
}

float WebLoader::DefaultTimeout() {
    return defaultTimeout;
}

void WebLoader::SetDefaultTimeout(float seconds) {
    defaultTimeout = seconds;
}

} // namespace soma
