#pragma once

#include <set>

#include "resources/downloads/AssetLoader.h"
#include "resources/loaders/IResLoad.h"

namespace soma {

/// The loader over bundles that are downloaded whole. Run `LoadConfig` and then `LoadManifest` before anything else.
class ResMgr : public ResourceLoaderBase<ResMgr> {
public:
    AssetBundleLoader Bundles;

    void Initial() override {}
    Routine IEInitialize() override;
    void SetLocalResource(bool isLocalResource) override { mAssets.IsResourceLoad = isLocalResource; }

    /// Reads the bundle list of that name.
    Routine LoadConfig(std::string file);
    /// Downloads the list bundles, which tell where each asset lies.
    Routine LoadManifest(Progress progress = {});
    Routine LoadData(std::string path, Action<const std::string&> action);

    using IResLoad::LoadSceneAsyn;
    Routine LoadSceneAsyn(std::string sceneName, SceneMode mode, Progress progress, Action<> done) override;

    Routine LoadAssetBundle(std::string bundleName, Progress progress = {}, Action<> done = {}) override;
    Routine LoadAssetBundles(std::vector<std::string> bundleNames, Progress progress = {}, Action<> done = {}) override;
    void RemoveAssetBundle(const std::string& bundleName) override { Bundles.RemoveAssetBundle(bundleName); }
    void RemoveAllAssetBundle() override { Bundles.RemoveAllAssetBundle(); }
    std::optional<std::vector<std::string>> GetAllAssetNames(const std::string& bundleName);

private:
    std::shared_ptr<Asset> LoadTypedAsset(const std::string& id, AssetType isWanted) override;
    std::optional<Assets> LoadAllAssets(const std::string& bundleName, AssetType isWanted) override;
    void ReadAssetList(const std::string& bundleName);

    AssetLoader mAssets{Bundles};
    /// The last parts of the assets' names.
    std::set<std::string> mShortIds;
};

} // namespace soma
