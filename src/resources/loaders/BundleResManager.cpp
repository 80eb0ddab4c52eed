/*
 * Runs the bundle loader over a single catalog, which reads a manifest from a folder and yields
 * the `mResources` that the base class loads from. `OnCreate` has to run first, since the other
 * steps use `mCatalog` unchecked. After that either `Initial` reads the read-only folder at once,
 * or `IEInitialize` reads the server folder over several frames. Both register the resources once
 * the read has ended.
 */
#include "resources/loaders/BundleResManager.h"

#include "engine/core/Threads.h"

namespace soma {

void BundleResManager::OnCreate() {
    mCatalog = std::make_unique<BundleCatalog>();
}

void BundleResManager::Initial() {
    OnReset();
    RegisterResources();
}

Routine BundleResManager::IEInitialize() {
    co_await LoadAsynResource(ServerFolder);
    RegisterResources();
}

void BundleResManager::OnReset() {
    LoadResource(bundle_location::ReadOnlyFolder());
}

bool BundleResManager::LoadResource(const std::string& folder) {
    const auto resources = mCatalog->GetResource(folder, BundleManifest::FileName);
    // If the folder gives no manifest, the resources read earlier stay in use.
    if (resources)
        mResources = resources;
    return resources != nullptr;
}

Task<bool> BundleResManager::LoadAsynResource(std::string folder) {
    const LoadingScope loading;
    co_await NextFrame();
    bool isLoaded = false;
    // The callback refers to a local of this coroutine, which stays valid because the load is
    // awaited here.
    co_await mCatalog->LoadAsynResource(folder, BundleManifest::FileName, [&isLoaded] { isLoaded = true; });
    // Takes what the catalog holds now, whether or not the callback was raised; `isLoaded` alone
    // tells the caller about success.
    mResources = mCatalog->Resources();
    co_return isLoaded;
}

void BundleResManager::UnloadScene(const std::string& sceneName) {
    Log::Info("卸载场景:{}", sceneName);
    BundleResLoad::UnloadScene(sceneName);
}

Routine BundleResManager::LoadAssetAsyn(std::string id, Progress progress, Action<std::shared_ptr<Asset>> done) {
    const std::string path = AssetPathOf(id);
    Log::Info("-=-=-=-=-=-=-=-=-=加载资源路径 : {}", path);
    // An unknown id ends the routine without `done` or `progress(1)`, whereas a load that fails
    // below still raises both, with a null asset.
    if (path.empty())
        co_return;
    done(co_await LoadOrNull(path, IsAssetOfType<Asset>, progress));
    progress(1);
}

Task<std::shared_ptr<Asset>> BundleResManager::LoadOrNull(std::string path, AssetType isWanted, Progress progress) {
    if (path.empty())
        co_return nullptr;
    const auto asset = co_await LoadPathAsync(std::move(path), isWanted, std::move(progress));
    if (!asset)
        Log::Warning("Loads failure.Error:{}", asset.error());
    co_return asset.value_or(nullptr);
}

Routine BundleResManager::LoadAssetBundle(std::string bundleName, Progress progress, Action<> done) {
    // A bundle that is not recorded is loaded and recorded by the base class. One that is recorded
    // skips the load and raises `done` and `progress(1)` at once.
    if (!GetAssetBundle(bundleName))
        co_return co_await LoadNewBundle(bundleName, progress, done);
    Log::Info("{}", bundleName);
    done();
    progress(1);
}

void BundleResManager::RemoveAssetBundle(const std::string& bundleName) {
    // Decides only about the log line; erasing a name that is not recorded changes nothing.
    if (GetAssetBundle(bundleName))
        Log::Info("移除Bundle:{},,True", bundleName);
    BundleResLoad::RemoveAssetBundle(bundleName);
}

} // namespace soma
