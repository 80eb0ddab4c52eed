#pragma once

#include "resources/catalog/BundleCatalog.h"
#include "resources/loaders/BundleResLoad.h"

namespace soma {

/// The loader of the anatomy and tool builds: their base set and every model folder, through one catalog. Register an
/// `IFileOperation` before its first use.
class BundleResManager : public ResourceLoaderBase<BundleResManager, BundleResLoad> {
public:
    /// A setting: the folder on the model server that `IEInitialize` opens in place of the base set.
    std::string ServerFolder;

    void OnCreate() override;
    void Initial() override;
    Routine IEInitialize() override;
    /// Gives the base set its ids back.
    void OnReset();

    /// Adds a model folder, which ends in "/", to the catalog. After a failure, which is logged, all is as it was.
    bool LoadResource(const std::string& folder);
    /// Also from a server.
    Task<bool> LoadAsynResource(std::string folder);

    void UnloadScene(const std::string& sceneName) override;
    Routine LoadAssetAsyn(std::string id, Progress progress, Action<std::shared_ptr<Asset>> done) override;
    /// The same as a value: null for an unknown id and after a failure.
    template <class T>
    Task<std::shared_ptr<T>> LoadAsyncAsset(std::string id) {
        const std::string path = AssetPathOf(id);
        Log::Info("=======加载资源路径 : {}", path);
        co_return std::static_pointer_cast<T>(co_await LoadOrNull(path, IsAssetOfType<T>, {}));
    }

    /// A bundle that is loaded succeeds at once.
    Routine LoadAssetBundle(std::string bundleName, Progress progress = {}, Action<> done = {}) override;
    void RemoveAssetBundle(const std::string& bundleName) override;

    /// Scenes load across frames only, and the manifest is not logged: both do nothing.
    void LoadScene(const std::string&, SceneMode) {}
    void LogManifest() {}

private:
    std::optional<std::string> FindPath(const std::string& id) const override { return mCatalog->TryGetValue(id); }
    Task<std::shared_ptr<Asset>> LoadOrNull(std::string path, AssetType isWanted, Progress progress);

    std::unique_ptr<BundleCatalog> mCatalog;
};

} // namespace soma
