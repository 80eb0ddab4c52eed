/*
 * Loads scenes, bundles and assets for the loaders derived from it. An id goes through their
 * `FindPath` to a path, which `mResources` then loads; with the local switch on, scenes and assets
 * come from the built-in ones instead. Bundles loaded by name are recorded in `mBundles`, which
 * `LoadAllAssets` depends on. A derived class has to set `mResources` first, or loads from bundles
 * fail or give null.
 */
#include "resources/loaders/BundleResLoad.h"

#include "engine/assets/Builtin.h"
#include "engine/assets/SceneLoad.h"
#include "engine/core/Strings.h"
#include "framework/core/PerApplication.h"

namespace soma {
namespace {

// Used when a set of bundles is loaded without a stated priority; `LoadNewBundle` passes 0.
constexpr int SetPriority = 1;
constexpr const char* NoManifest = "no manifest has been read";

PerApplication<ObjectTable> context;

} // namespace

ObjectTable& BundleResLoad::GetContext() {
    return *context;
}

void BundleResLoad::RegisterResources() const {
    // Removing first lets the loader that registers last take the place of an earlier one under
    // the same name.
    context->Remove(ClassOf<BundleResources>().fullName);
    context->Add(ClassOf<BundleResources>().fullName, mResources);
}

Routine BundleResLoad::LoadSceneAsyn(std::string sceneName, SceneMode mode, Progress progress, Action<> done) {
    if (mIsLocalResource)
        co_return co_await EnterScene(FindBuiltinScene(sceneName), sceneName, mode, progress, done);
    const std::string path = FindPath(sceneName).value_or("");
    if (path.empty())
        Log::Info("场景ID不存在{}", sceneName);
    // Starts as a failure, so that without a manifest the code below reports this reason.
    Result<std::string> scene = Fail(NoManifest);
    if (mResources) {
        const auto load = mResources->LoadSceneAsync(path, mode);
        // The outcome is tested before each wait, so a load that has already ended costs no frame.
        for (; !load->outcome; co_await NextFrame())
            progress(load->progress);
        scene = *load->outcome;
    }
    // A failure ends the routine here: neither `done` nor `progress(1)` is raised, so a caller
    // must not wait for them alone.
    if (!scene)
        co_return Log::Info("Loads scene '{}' failure.Error:{}", path, scene.error());
    done();
    progress(1);
}

Routine BundleResLoad::LoadNewBundle(std::string bundleName, Progress progress, Action<> done) {
    const auto bundles = co_await Fetch({bundleName}, 0, progress);
    if (!bundles)
        co_return;
    done();
    progress(1);
    // The key is the name asked for, and an earlier record under it is kept. As this comes last, a
    // `done` that calls `GetAssetBundle` does not find a newly loaded bundle yet.
    mBundles.try_emplace(strings::Lower(bundleName), bundles->front());
}

Routine BundleResLoad::LoadAssetBundles(std::vector<std::string> bundleNames, Progress progress, Action<> done) {
    return LoadAssetBundles(std::move(bundleNames), SetPriority, std::move(progress), std::move(done));
}

Routine BundleResLoad::LoadAssetBundles(std::vector<std::string> bundleNames, int priority, Progress progress,
                                        Action<> done) {
    const auto bundles = co_await Fetch(std::move(bundleNames), priority, progress);
    if (!bundles)
        co_return;
    // Recorded before `done`, unlike in `LoadNewBundle`, and under the bundle's own name, so
    // `done` can already look the bundles up.
    for (const BundleHandle& bundle : *bundles)
        mBundles.try_emplace(strings::Lower(bundle->Name()), bundle);
    done();
    progress(1);
}

Task<std::optional<std::vector<BundleHandle>>> BundleResLoad::Fetch(std::vector<std::string> names, int priority,
                                                                    Progress progress) {
    Result<std::vector<BundleHandle>> bundles = Fail(NoManifest);
    // The local copy keeps the resources object alive during the wait, even if `mResources` is
    // replaced meanwhile.
    if (const auto resources = mResources)
        bundles = co_await resources->Manager().LoadAll(std::move(names), progress, priority);
    if (bundles)
        co_return *std::move(bundles);
    Log::Warning("Loads failure.Error:{}", bundles.error());
    co_return std::nullopt;
}

void BundleResLoad::RemoveAssetBundle(const std::string& bundleName) {
    mBundles.erase(strings::Lower(bundleName));
}

BundleHandle BundleResLoad::GetAssetBundle(const std::string& bundleName) const {
    const auto found = mBundles.find(strings::Lower(bundleName));
    return found == mBundles.end() ? nullptr : found->second;
}

std::string BundleResLoad::AssetPathOf(const std::string& id, LogKind missKind) const {
    // In local mode the id is itself the path, so there is no lookup and no line for an unknown
    // id.
    const auto path = mIsLocalResource ? id : FindPath(id);
    if (!path)
        Log::Write(missKind, "资源ID不存在" + id);
    return path.value_or("");
}

std::shared_ptr<Asset> BundleResLoad::LoadTypedAsset(const std::string& id, AssetType isWanted) {
    const std::string path = AssetPathOf(id, TypedMissKind());
    Log::Info("加载资源路径 : {}", path);
    return LoadPath(path, isWanted);
}

std::shared_ptr<Asset> BundleResLoad::LoadAnyAsset(const std::string& id) {
    return LoadPath(AssetPathOf(id), IsAssetOfType<Asset>);
}

std::shared_ptr<Asset> BundleResLoad::LoadPath(const std::string& path, AssetType isWanted) {
    if (mIsLocalResource)
        return Builtin::Load(path, isWanted);
    // An empty path was already logged by `AssetPathOf`, so null is returned without another line.
    if (path.empty() || !mResources)
        return nullptr;
    const auto asset = mResources->LoadAsset(path, isWanted);
    if (!asset)
        Log::Error("{}", asset.error());
    return asset.value_or(nullptr);
}

Task<Result<std::shared_ptr<Asset>>> BundleResLoad::LoadPathAsync(std::string path, AssetType isWanted,
                                                                  Progress progress) {
    // Unlike `LoadPath`, this gives the reason back and logs nothing, so the caller decides how to
    // report it.
    if (mIsLocalResource) {
        if (auto asset = Builtin::Load(path, isWanted))
            co_return asset;
        co_return Fail("there is no built-in asset \"{}\"", path);
    }
    if (const auto resources = mResources)
        co_return co_await resources->LoadAssetAsync(std::move(path), isWanted, std::move(progress));
    co_return Fail(NoManifest);
}

std::optional<IResLoad::Assets> BundleResLoad::LoadAllAssets(const std::string& bundleName, AssetType isWanted) {
    const BundleHandle bundle = GetAssetBundle(bundleName);
    // Nothing means that the bundle is not recorded here, which differs from a recorded bundle
    // with no matching assets.
    return bundle ? std::optional(bundle->LoadAll({}, isWanted)) : std::nullopt;
}

} // namespace soma
