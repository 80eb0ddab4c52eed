/*
 * Appends "/bundles/" to two root folders; BundleManager searches the writable one first.
 */
#include "engine/assets/BundleLocation.h"

#include "engine/io/Folders.h"

namespace soma::bundle_location {

std::string ReadOnlyFolder() {
    return Folders::StreamingAssets() + "/bundles/";
}

std::string WritableFolder() {
    return Folders::Writable() + "/bundles/";
}

} // namespace soma::bundle_location
