#pragma once

#include <string>

namespace soma::bundle_location {

/// "bundles/" in the streaming-assets folder: the build's base set.
std::string ReadOnlyFolder();
/// "bundles/" in the writable folder.
std::string WritableFolder();

} // namespace soma::bundle_location
