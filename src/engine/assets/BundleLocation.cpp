#include "engine/assets/BundleLocation.h"

#include "engine/core/Threads.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"

namespace soma::bundle_location {

std::string ReadOnlyFolder() {
    return Folders::StreamingAssets() + "/bundles/";
}

std::string WritableFolder() {
    return Folders::Writable() + "/bundles/";
}

Result<Bytes> Read(const std::string& location) {
    return Files::Read(location);
}

Task<Result<Bytes>> ReadAsync(std::string location, Action<float>) {
    co_return co_await OnWorker([location] { return Read(location); });
}

} // namespace soma::bundle_location
