#include "resources/catalog/SomaMappingPathInfoParser.h"

#include "engine/core/Strings.h"
#include "resources/catalog/AssetId.h"

namespace soma {

SomaMappingPathInfoParser::SomaMappingPathInfoParser(std::shared_ptr<const BundleManifest> manifest) {
    SetBundleManifest(std::move(manifest));
}

void SomaMappingPathInfoParser::SetBundleManifest(std::shared_ptr<const BundleManifest> manifest) {
    mManifest = std::move(manifest);
    Initialize();
}

void SomaMappingPathInfoParser::Initialize() {
    for (const BundleInfo& bundle : mManifest->bundleInfos)
        if (bundle.published)
            for (const std::string& path : bundle.assets)
                mBundleNames[strings::Lower(WithoutAssetsFolder(path))] = bundle.name;
}

std::optional<AssetPathInfo> SomaMappingPathInfoParser::Parse(const std::string& path) const {
    const auto found = mBundleNames.find(strings::Lower(path));
    return found == mBundleNames.end() ? std::nullopt : std::optional(AssetPathInfo{found->second, path});
}

} // namespace soma
