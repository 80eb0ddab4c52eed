/*
 * Opens model folders and merges them into one shared manifest, parser and resource object. The
 * blocking and the waiting path both read the manifest text and the "encode" file, then meet in
 * Merge, which makes its checks before it changes anything. Merge also records the asset ids that
 * TryGetValue looks up.
 */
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
    const auto text = mFileOperation->ReadOrFailure(path + BundleManifest::FileName, Presence::Optional);
    if (!IsRead(path, text, BundleManifest::FileName))
        return nullptr;
    const auto encode = mFileOperation->ReadOrFailure(path + BundleEncryption::FileName, Presence::Optional);
    if (!IsRead(path, encode, BundleEncryption::FileName))
        return nullptr;
    // The key is opened with the text of BundleManifest::FileName, even when `fileName` names
    // another manifest to merge.
    return Merge(path, LoadManifest(path + fileName), BundleEncryption::Open(**encode, **text)) ? mResources : nullptr;
}

Routine BundleCatalog::LoadAsynResource(std::string path, std::string fileName,
                                        Action<std::shared_ptr<BundleResources>> result) {
    const auto encode = co_await mFileOperation->Fetch(path + BundleEncryption::FileName, Presence::Optional);
    // A server that has just kept us waiting is not asked again.
    if (!IsRead(path, encode, BundleEncryption::FileName, AsMissing::Empty))
        co_return;
    const auto text = co_await mFileOperation->Fetch(path + BundleManifest::FileName, Presence::Optional);
    if (!IsRead(path, text, BundleManifest::FileName, AsMissing::Empty))
        co_return;
    Result<BundleManifest> manifest;
    // When the wanted manifest is the one just fetched, its text is parsed directly, which spares
    // a second request.
    if (fileName == BundleManifest::FileName)
        manifest = FromJson<BundleManifest>(**text);
    else
        manifest = co_await BundleManifest::LoadAsync(path + fileName);
    if (Merge(path, manifest, BundleEncryption::Open(**encode, **text)))
        result(mResources);
}

bool BundleCatalog::IsRead(const std::string& path, const Result<std::optional<std::string>>& read,
                           std::string_view name, AsMissing missing) {
    if (!read) {
        // What follows from it, such as the folder seeming to lack the file, is not told again.
        FileUtilExtensions::LogFailure(path + std::string(name), read.error());
        return false;
    }
    // Empty text passes as read on the blocking path, whereas the waiting path counts it as
    // missing.
    if (*read && !(missing == AsMissing::Empty && (*read)->empty()))
        return true;
    Log::Error("{}: {} is missing, so this is no model folder", path, name);
    return false;
}

std::optional<std::string> BundleCatalog::TryGetValue(const std::string& id) const {
    if (const auto found = mAssetPaths.find(id); found != mAssetPaths.end())
        return found->second;
    Log::Info("没找到路径：{}", id);
    return std::nullopt;
}

void BundleCatalog::AddBundleInfo(const std::vector<std::string>& assets) {
    for (const std::string& path : assets) {
        // Assignment lets a later asset with the same id replace the earlier path. A path that
        // yields no id is logged, and the rest of the list still goes in.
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
    // The parser was built on this same manifest object, so it is initialised after the new
    // records are in, not before.
    mParser->Initialize();
    // One resource object serves all folders, so a pointer handed out for an earlier folder also
    // reaches the bundles of later ones.
    if (!mResources)
        mResources = MakeBundleResources(mParser);
    // Folder and cipher go in together with the manifest, since the next folder brings its own
    // pair.
    mResources->Manager().Add(*manifest, {path, key->Cipher()});
    // Bundles that are not published still go into the manifest and the manager, but their assets
    // get no id here.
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
    if (!manifest)
        Log::Error("Manifest为空，请检查！{}: {}", folder, manifest.error());
    return manifest.has_value();
}

} // namespace soma
