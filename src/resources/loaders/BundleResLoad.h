#pragma once

#include <map>

#include "engine/core/Log.h"
#include "framework/services/ObjectTable.h"
#include "resources/catalog/BundleResources.h"
#include "resources/loaders/IResLoad.h"

namespace soma {

/// What the two loaders over manifests share: the record of loaded bundles, and scenes and assets by id.
class BundleResLoad : public IResLoad {
public:
    /// Holds the resources object of the loader that was initialised last, under the full name of `BundleResources`.
    static ObjectTable& GetContext();
    /// Null until a manifest has been read.
    const std::shared_ptr<BundleResources>& Resources() const { return mResources; }

    void SetLocalResource(bool isLocalResource) override { mIsLocalResource = isLocalResource; }

    using IResLoad::LoadSceneAsyn;
    Routine LoadSceneAsyn(std::string sceneName, SceneMode mode, Progress progress, Action<> done) override;

    Routine LoadAssetBundles(std::vector<std::string> bundleNames, Progress progress = {}, Action<> done = {}) override;
    Routine LoadAssetBundles(std::vector<std::string> bundleNames, int priority, Progress progress, Action<> done);
    void RemoveAssetBundle(const std::string& bundleName) override;
    void RemoveAllAssetBundle() override { mBundles.clear(); }
    /// Null unless this loader has loaded it.
    BundleHandle GetAssetBundle(const std::string& bundleName) const;

protected:
    virtual std::optional<std::string> FindPath(const std::string& id) const = 0;
    /// Empty, after a line of that kind, for an unknown id.
    std::string AssetPathOf(const std::string& id, LogKind missKind = LogKind::Info) const;
    /// Of the line that `LoadAsset<T>` writes for an unknown id.
    virtual LogKind TypedMissKind() const { return LogKind::Info; }

    void RegisterResources() const;
    /// Records the bundle after `done` and `progress(1)`.
    Routine LoadNewBundle(std::string bundleName, Progress progress, Action<> done);
    Task<Result<std::shared_ptr<Asset>>> LoadPathAsync(std::string path, AssetType isWanted, Progress progress);

    std::shared_ptr<Asset> LoadTypedAsset(const std::string& id, AssetType isWanted) override;
    std::shared_ptr<Asset> LoadAnyAsset(const std::string& id) override;
    std::optional<Assets> LoadAllAssets(const std::string& bundleName, AssetType isWanted) override;

    std::shared_ptr<BundleResources> mResources;

private:
    std::shared_ptr<Asset> LoadPath(const std::string& path, AssetType isWanted);
    /// Logs a failure, and gives nothing for it.
    Task<std::optional<std::vector<BundleHandle>>> Fetch(std::vector<std::string> names, int priority,
                                                         Progress progress);

    /// By name in lower case.
    std::map<std::string, BundleHandle> mBundles;
    bool mIsLocalResource = false;
};

} // namespace soma
