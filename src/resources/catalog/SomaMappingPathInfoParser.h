#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/assets/BundleManifest.h"

namespace soma {

struct AssetPathInfo {
    std::string bundleName;
    std::string assetName;
};

/// Tells which published bundle holds an asset. A later record wins, and nothing is ever forgotten.
class SomaMappingPathInfoParser {
public:
    explicit SomaMappingPathInfoParser(std::shared_ptr<const BundleManifest> manifest);

    const BundleManifest& GetBundleManifest() const { return *mManifest; }
    void SetBundleManifest(std::shared_ptr<const BundleManifest> manifest);
    /// Indexes the manifest as it is now.
    void Initialize();

    /// `path` is without "Assets/", in any case.
    std::optional<AssetPathInfo> Parse(const std::string& path) const;

private:
    std::shared_ptr<const BundleManifest> mManifest;
    std::unordered_map<std::string, std::string> mBundleNames;
};

} // namespace soma
