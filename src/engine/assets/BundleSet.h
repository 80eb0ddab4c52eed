#pragma once

#include <optional>
#include <span>

#include "engine/assets/BundleCipher.h"
#include "engine/assets/BundleWriter.h"

namespace soma {

struct NamedBundle {
    /// In lower case: "bundles/ui/common".
    std::string name;
    BundleWriter content;
    std::vector<std::string> dependencies;
    std::string variant;
};

/// Writes each bundle, enciphered if there is a cipher, and then their manifest into `folder`, which is made if need
/// be. Gives the manifest's text, from which the key of the folder's "encode" file is derived.
Result<std::string> WriteBundleSet(const std::string& folder, std::span<const NamedBundle> bundles,
                                   const std::optional<BundleCipher>& cipher);
/// The same into a folder that has a manifest, which keeps the bundles that it lists, unless one of `bundles` takes
/// their place. A manifest that cannot be read is left as it is.
Result<std::string> ExtendBundleSet(const std::string& folder, std::span<const NamedBundle> bundles,
                                    const std::optional<BundleCipher>& cipher);

} // namespace soma
