#pragma once

#include <span>

#include "engine/assets/BundleManifest.h"

namespace soma {

/// A manifest's records alone.
struct BundleInfos {
    std::vector<BundleInfo> bundleInfos;

    void Describe(Fields& fields) { fields.Add("bundleInfos", bundleInfos); }
};

class BundleManifestExtension {
public:
    /// Appends the records of `other`. Each takes the place of an earlier one of its name and variant.
    static void AddManifest(BundleManifest& target, const BundleManifest& other);
    static std::vector<BundleInfo> ToList(std::span<const BundleInfo> records) {
        return {records.begin(), records.end()};
    }
};

} // namespace soma
