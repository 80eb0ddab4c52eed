/*
 * Turns asset and scene paths into loaded objects: the parser maps a path to a bundle and a name,
 * and the manager supplies the bundle. LoadAsset works with what is already loaded, and
 * LoadAssetAsync first loads the bundle and then goes through LoadAsset. LoadSceneAsync returns a
 * shared result, into which a routine writes progress, state and finally the outcome, and from
 * which it reads the caller's priority and leave to activate.
 */
#include "resources/catalog/BundleResources.h"

#include "engine/assets/AssetPath.h"
#include "engine/assets/SceneLoad.h"
#include "engine/core/Log.h"
#include "engine/core/Threads.h"

namespace soma {
namespace {

/// Of a scene's progress, when its bundle has yet to be loaded.
constexpr float BundleShare = 0.8f;
constexpr float ScenePollSeconds = 0.1f;

} // namespace

ResourcesBase::ResourcesBase(std::shared_ptr<SomaMappingPathInfoParser> parser, std::shared_ptr<BundleManager> manager,
                             bool useWeakCache)
    : mParser(std::move(parser)), mManager(std::move(manager)) {
    if (useWeakCache)
        mCache.emplace();
}

Result<std::shared_ptr<Asset>> ResourcesBase::LoadAsset(const std::string& path, AssetType isWanted) {
    const auto info = Parse(path);
    if (!info)
        return Fail(info);
    // A loaded bundle comes before the cache, which may remember an asset of the bundle's last edition.
    if (const BundleHandle bundle = mManager->GetLoaded(info->bundleName)) {
        auto asset = bundle->Load(info->assetName, isWanted);
        if (asset && mCache)
            mCache->Add(path, asset);
        return asset;
    }
    // A cached asset of another type is passed over and ends in the warning and null, as if
    // nothing were cached.
    if (auto cached = mCache ? mCache->Find(path) : nullptr; cached && isWanted(*cached))
        return cached;
    Log::Warning("The AssetBundle of the current asset(path:{}) is not loaded, please load the AssetBundle first.",
                 path);
    return nullptr;
}

Task<Result<std::shared_ptr<Asset>>> ResourcesBase::LoadAssetAsync(std::string path, AssetType isWanted,
                                                                   Action<float> progress) {
    const LoadingScope loading;
    const auto info = Parse(path);
    if (!info)
        co_return Fail(info);
    // The handle lives until the coroutine ends, so the bundle is still loaded when LoadAsset asks
    // for it after the wait below.
    const auto bundle = co_await mManager->Load(info->bundleName, progress);
    if (!bundle)
        co_return Fail(bundle);
    co_await FrameBudget();
    const auto asset = LoadAsset(path, isWanted);
    co_return asset && !*asset ? Fail("Not found the asset '{}'.", path) : asset;
}

Result<AssetPathInfo> ResourcesBase::Parse(const std::string& path) const {
    if (path.empty())
        return Fail("The path is null or empty!");
    if (auto info = mParser->Parse(path))
        return *std::move(info);
    return Fail("Not found the AssetBundle or parses the path info '{}' failure.", path);
}

std::shared_ptr<SceneLoadingResult> BundleResources::LoadSceneAsync(std::string path, SceneMode mode) {
    const auto promise = std::make_shared<SceneLoadingResult>();
    Routines::Start(*this, DoLoadSceneAsync(promise, std::move(path), mode));
    return promise;
}

Routine BundleResources::DoLoadSceneAsync(std::shared_ptr<SceneLoadingResult> promise, std::string path,
                                          SceneMode mode) {
    const LoadingScope loading;
    const auto info = Parse(path);
    if (info)
        promise->outcome = co_await LoadScene(promise, *info, mode);
    else
        promise->outcome = Fail("Parses the path info '{}' failure.", path);
    // This is set after a failure too, so the outcome, not the progress, tells whether the scene
    // was loaded.
    promise->progress = 1;
}

Task<Result<std::string>> BundleResources::LoadScene(std::shared_ptr<SceneLoadingResult> promise, AssetPathInfo info,
                                                     SceneMode mode) {
    using State = SceneLoadingResult::State;
    // The pause gives the caller time to set the priority on the returned result before it is read
    // below.
    co_await NextFrame();
    // With the bundle still to load, its halfway mark shows as 0.4 and the scene's as 0.9. With
    // the bundle at hand the weight is 0, and the scene's own progress fills the whole range.
    const float weight = Manager().GetLoaded(info.bundleName) ? 0 : BundleShare;
    const auto bundle = co_await Manager().Load(
        info.bundleName, [&](float loaded) { promise->progress = weight * loaded; }, promise->priority);
    if (!bundle)
        co_return Fail(bundle);
    promise->state = State::BundleLoaded;

    const auto load = SceneLoad::Begin((*bundle)->Load<Template>(info.assetName), mode);
    while (load && !load->IsDone()) {
        const bool isReady = load->Progress() >= SceneLoad::ReadyProgress;
        if (isReady)
            promise->state = State::SceneActivationReady;
        // Activation waits until the load is ready and the caller allows it. A caller that clears
        // the flag in time holds the scene here, and the loop picks up the change at its next
        // poll.
        load->allowActivation = isReady && promise->allowActivation;
        promise->progress = Lerp(weight, 1.f, load->Progress());
        // Unscaled time keeps the polling going while game time is slowed or stopped.
        co_await UnscaledSeconds(ScenePollSeconds);
    }
    // The end of the load is not taken as proof: the scene must also be found in the world under
    // its bare name.
    const std::string name(asset_path::Name(info.assetName));
    if (!load || !World::IsSceneLoaded(name))
        co_return Fail("Not found the scene '{}'.", info.assetName);
    co_return name;
}

} // namespace soma
