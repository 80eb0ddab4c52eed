#include "resources/downloads/AssetBundleRecords.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace soma {

void AssetBundleSetting::Describe(Fields& fields) {
    fields.Add("Path", Path);
    fields.Add("EncryptKey", EncryptKey);
    fields.Add("EncryptIV", EncryptIV);
}

void AssetBundleInfo::Describe(Fields& fields) {
    fields.Add("AssetName", AssetName);
    fields.Add("BundleName", BundleName);
    fields.Add("ABType", ABType);
}

void AssetBundleConfig::Describe(Fields& fields) {
    fields.Add("assetBundleInfos", assetBundleInfos);
}

void AssetInfo::Describe(Fields& fields) {
    fields.Add("AssetName", AssetName);
    fields.Add("BundleName", BundleName);
}

void AssetInfoList::Describe(Fields& fields) {
    fields.Add("AssetInfos", AssetInfos);
}

void AssetBundlePathInfo::Describe(Fields& fields) {
    fields.Add("PathList", PathList);
}

std::string AssetBundlePathInfo::Get(const std::string& shortPath) const {
    const auto found = std::ranges::find(PathList, shortPath, &PathData::ShortPath);
    return found == PathList.end() ? "" : found->FullPath;
}

void AssetBundlePathInfo::Add(const std::string& shortPath, const std::string& fullPath) {
    if (!Contains(shortPath))
        PathList.push_back({shortPath, fullPath});
}

bool AssetBundlePathInfo::Contains(const std::string& shortPath) const {
    return std::ranges::count(PathList, shortPath, &PathData::ShortPath) > 0;
}

void AssetBundlePathInfo::Remove(const std::string& shortPath) {
    Log::Info("Remove{}", shortPath);
    if (const auto found = std::ranges::find(PathList, shortPath, &PathData::ShortPath); found != PathList.end())
        PathList.erase(found);
}

} // namespace soma
