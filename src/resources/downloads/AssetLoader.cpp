#include "resources/downloads/AssetLoader.h"

#include "engine/assets/Builtin.h"
#include "engine/assets/SceneLoad.h"
#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "framework/util/Util.h"
#include "resources/loaders/IResLoad.h"

namespace soma {

std::shared_ptr<Asset> AssetLoader::LoadAsset(const std::string& path, AssetType isWanted) {
    if (IsResourceLoad)
        return Builtin::Load(path, isWanted);
    if (const auto bundle = mBundles->GetAssetBundle(mBundles->GetAssetBundleName(path)))
        return bundle->LoadNamed(paths::FileName(path), isWanted);
    Log::Warning("{}该资源所在的资源包没有找到，请检查路径！", path);
    return nullptr;
}

SceneObject* AssetLoader::LoadGameObject(const std::string& path, bool isCache) {
    if (const auto kept = mKept.find(path); kept != mKept.end() && kept->second)
        return kept->second;
    SceneObject* copy = InstantiateIfFound(LoadAsset<Template>(path));
    if (isCache)
        mKept[path] = copy;
    return copy;
}

std::optional<AssetLoader::Assets> AssetLoader::LoadAllAssets(const std::string& bundleName, AssetType isWanted) {
    if (IsResourceLoad)
        return Builtin::LoadAll(bundleName, isWanted);
    const auto bundle = FindBundle(bundleName);
    return bundle ? std::optional(bundle->LoadAll({}, isWanted)) : std::nullopt;
}

std::optional<std::vector<std::string>> AssetLoader::GetAllAssetNames(const std::string& bundleName) {
    const auto bundle = FindBundle(bundleName);
    return bundle ? std::optional(bundle->AssetPaths()) : std::nullopt;
}

Routine AssetLoader::LoadSceneAsyn(std::string sceneName, Action<float> progress, Action<> done) {
    return LoadSceneAsyn(std::move(sceneName), SceneMode::Single, std::move(progress), std::move(done));
}

Routine AssetLoader::LoadSceneAsyn(std::string sceneName, SceneMode mode, Action<float> progress, Action<> done) {
    const std::string bundleName = mBundles->GetAssetBundleName(sceneName);
    if (!IsResourceLoad && !mBundles->GetAssetBundle(bundleName) && !bundleName.empty())
        co_await mBundles->LoadAssetBundleByWWW(bundleName, progress);
    co_await EnterScene(FindScene(sceneName), sceneName, mode, progress, done);
}

void AssetLoader::LoadScene(const std::string& sceneName, SceneMode mode) {
    if (const auto scene = FindScene(sceneName))
        World::LoadScene(*scene, mode);
    else
        Log::Error("Not found the scene '{}'.", sceneName);
}

void AssetLoader::UnloadScene(const std::string& sceneName) {
    LeaveScene(sceneName);
}

void AssetLoader::Clear() {
    for (const auto& [path, copy] : std::exchange(mKept, {}))
        if (copy)
            copy->Destroy();
    Util::ClearMemory();
}

std::shared_ptr<Bundle> AssetLoader::FindBundle(const std::string& bundleName) {
    auto bundle = mBundles->GetAssetBundle(bundleName);
    if (!bundle)
        Log::Warning("{}该资源包没有找到，请检查路径！", bundleName);
    return bundle;
}

std::shared_ptr<Template> AssetLoader::FindScene(const std::string& sceneName) {
    const bool isListed = !IsResourceLoad && !mBundles->GetAssetBundleName(sceneName).empty();
    return isListed ? LoadAsset<Template>(sceneName) : FindBuiltinScene(sceneName);
}

} // namespace soma
