/*
 * Merges manifest records so that the later of two with the same variant and the same name,
 * whatever its case, wins.
 */
#include "resources/catalog/BundleManifestExtension.h"

#include "engine/core/Strings.h"

namespace soma {

void BundleManifestExtension::AddManifest(BundleManifest& target, const BundleManifest& other) {
    // The records are moved out of a copy, so `other` keeps its own.
    for (BundleInfo& added : ToList(other.bundleInfos)) {
        std::erase_if(target.bundleInfos, [&](const BundleInfo& earlier) {
            return strings::EqualsIgnoreCase(earlier.name, added.name) && earlier.variant == added.variant;
        });
        target.bundleInfos.push_back(std::move(added));
    }
}

} // namespace soma
