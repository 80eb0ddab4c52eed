#pragma once

#include "resources/loaders/IResLoad.h"

namespace soma {

/// A loader without bundles: ids are paths in the built-in resource folder, and a bundle's name is a folder in it.
class ResourceLoader : public ResourceLoaderBase<ResourceLoader> {
public:
    void Initial() override {}
    Routine IEInitialize() override;
    void SetLocalResource(bool) override {}

    using IResLoad::LoadSceneAsyn;
    Routine LoadSceneAsyn(std::string sceneName, SceneMode mode, Progress progress, Action<> done) override;

    /// Both raise `progress(1)` at once and `done` a frame later.
    Routine LoadAssetBundle(std::string bundleName, Progress progress = {}, Action<> done = {}) override;
    Routine LoadAssetBundles(std::vector<std::string> bundleNames, Progress progress = {}, Action<> done = {}) override;
    void RemoveAssetBundle(const std::string&) override {}
    void RemoveAllAssetBundle() override {}

private:
    std::shared_ptr<Asset> LoadTypedAsset(const std::string& id, AssetType isWanted) override;
    std::optional<Assets> LoadAllAssets(const std::string& bundleName, AssetType isWanted) override;
};

} // namespace soma
