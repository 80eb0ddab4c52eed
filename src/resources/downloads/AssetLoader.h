#pragma once

#include "engine/scene/World.h"
#include "resources/downloads/AssetBundleLoader.h"

namespace soma {

/// Takes assets and scenes out of downloaded bundles, by the full names of the asset lists.
class AssetLoader : public Object {
public:
    using Assets = std::vector<std::shared_ptr<Asset>>;

    explicit AssetLoader(AssetBundleLoader& bundles) : mBundles(bundles) {}

    /// Local mode: everything comes from the built-in resource folder instead.
    bool IsResourceLoad = false;

    template <class T>
    std::shared_ptr<T> LoadAsset(const std::string& path) {
        return std::static_pointer_cast<T>(LoadAsset(path, IsAssetOfType<T>));
    }
    std::shared_ptr<Asset> LoadAsset(const std::string& path, AssetType isWanted);
    /// With `isCache` the copy is kept, and given again for as long as it lives.
    SceneObject* LoadGameObject(const std::string& path, bool isCache);

    /// Both give nothing, with a warning, for a bundle that is not open.
    std::optional<Assets> LoadAllAssets(const std::string& bundleName, AssetType isWanted);
    std::optional<std::vector<std::string>> GetAllAssetNames(const std::string& bundleName);
    std::shared_ptr<Bundle> GetAssetBundleByName(const std::string& name) { return mBundles->GetAssetBundle(name); }
    std::shared_ptr<Bundle> GetAssetBundleByAsset(const std::string&) { return nullptr; }

    /// Downloads the scene's bundle first if need be.
    Routine LoadSceneAsyn(std::string sceneName, Action<float> progress, Action<> done);
    Routine LoadSceneAsyn(std::string sceneName, SceneMode mode, Action<float> progress, Action<> done);
    /// At once, from a bundle that is open.
    void LoadScene(const std::string& sceneName, SceneMode mode);
    void UnloadScene(const std::string& sceneName);

    /// Destroys the copies that were kept.
    void Clear();

private:
    std::shared_ptr<Bundle> FindBundle(const std::string& bundleName);
    std::shared_ptr<Template> FindScene(const std::string& sceneName);

    Handle<AssetBundleLoader> mBundles;
    std::map<std::string, Handle<SceneObject>> mKept;
};

} // namespace soma
