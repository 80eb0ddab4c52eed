#include "resources/catalog/BundleCatalog.h"

#include "engine/core/Log.h"
#include "framework/services/SimpleContext.h"
#include "resources/catalog/AssetId.h"
#include "resources/catalog/BundleManifestExtension.h"

namespace soma {

BundleCatalog::BundleCatalog() : mFileOperation(SimpleContext::Get<IFileOperation>()) {
    mFileOperation->SetRootPath("");
}

std::shared_ptr<BundleResources> BundleCatalog::GetResource(const std::string& path, const std::string& fileName) {
    const auto encode = mFileOperation->ReadFile(path + BundleEncryption::FileName);
    const auto text = mFileOperation->ReadFile(path + BundleManifest::FileName);
    if (!text)
        Log::Error("BundleCatalog.GetResource--_configStr错误：{}{},无法获取！ ", path, BundleManifest::FileName);
    const auto key = text ? BundleEncryption::Open(encode.value_or(""), *text) : mEncryption;
    return Merge(path, LoadManifest(path + fileName), key) ? mResources : nullptr;
}

Routine BundleCatalog::LoadAsynResource(std::string path, std::string fileName,
                                        Action<std::shared_ptr<BundleResources>> result) {
    const std::string encode = (co_await mFileOperation->Read(path + BundleEncryption::FileName)).value_or("");
    std::string text;
    // A server that has just kept us waiting is not asked again.
    if (!encode.empty())
        text = (co_await mFileOperation->Read(path + BundleManifest::FileName)).value_or("");
    if (text.empty()) {
        Log::Error("encode 不存在，或者manifest.dat不存在！");
        co_return;
    }
    Result<BundleManifest> manifest;
    if (fileName == BundleManifest::FileName)
        manifest = FromJson<BundleManifest>(text);
    else
        manifest = co_await BundleManifest::LoadAsync(path + fileName);
    if (Merge(path, manifest, BundleEncryption::Open(encode, text)))
        result(mResources);
}

std::optional<std::string> BundleCatalog::TryGetValue(const std::string& id) const {
    if (const auto found = mAssetPaths.find(id); found != mAssetPaths.end())
        return found->second;
    Log::Info("没找到路径：{}", id);
    return std::nullopt;
}

void BundleCatalog::AddBundleInfo(const std::vector<std::string>& assets) {
    for (const std::string& path : assets) {
        if (const auto asset = AssetId::Of(path))
            mAssetPaths[asset->id] = asset->path;
        else
            Log::Error("{},不存在Bundles/，无法截取", path);
    }
}

bool BundleCatalog::Merge(const std::string& path, const Result<BundleManifest>& manifest,
                          const Result<BundleEncryption>& key) {
    if (!IsUsable(manifest, path))
        return false;
    if (!key) {
        Log::Error("{}: {}", path, key.error());
        return false;
    }
    mEncryption = *key;
    BundleManifestExtension::AddManifest(*mManifest, *manifest);
    mParser->Initialize();
    if (!mResources)
        mResources = MakeBundleResources(mParser);
    mResources->Manager().Add(*manifest, {path, key->Cipher()});
    for (const BundleInfo& bundle : manifest->bundleInfos)
        if (bundle.published)
            AddBundleInfo(bundle.assets);
    return true;
}

std::shared_ptr<BundleResources> MakeBundleResources(std::shared_ptr<SomaMappingPathInfoParser> parser) {
    const auto manager = std::make_shared<BundleManager>();
    manager->SetActiveVariants({"", "hd"});
    return std::make_shared<BundleResources>(std::move(parser), manager);
}

bool IsUsable(const Result<BundleManifest>& manifest, const std::string& folder) {
    if (!manifest) {
        Log::Warning("{}: {}", folder, manifest.error());
        Log::Error("Manifest为空，请检查！");
    }
    return manifest.has_value();
}

} // namespace soma
