/*
 * Loads built-in assets and copies of templates, logging what cannot be found. Both copying
 * methods go through Copy, which fetches the template through LoadResource, so `isCache` decides
 * there whether the template is kept.
 */
#include "resources/builtin/ResManager.h"

#include "engine/assets/Builtin.h"
#include "engine/core/Log.h"
#include "resources/loaders/IResLoad.h"

namespace soma {

SceneObject* ResManager::LoadAsset(const std::string& path, bool isCache) {
    Log::Info("{}", path);
    return Copy(path, isCache);
}

SceneObject* ResManager::LoadAssetOnly(const std::string& path, bool isCache) {
    // A failed copy leaves an empty handle under the path, so the next call tries again.
    Handle<SceneObject>& instance = mInstances[path];
    if (!instance)
        instance = Copy(path, isCache);
    return instance;
}

std::shared_ptr<Asset> ResManager::LoadResource(const std::string& path, bool isCache, AssetType isWanted) {
    // An asset kept earlier is used even when `isCache` is false now.
    if (const auto kept = mAssets.find(path); kept != mAssets.end())
        return isWanted(*kept->second) ? kept->second : nullptr;
    auto asset = Builtin::Load(path, isWanted);
    if (!asset)
        Log::Warning("{}/GetInstance()/TResource 提取的资源找不到，请检查。 path={}", GetClass().fullName, path);
    else if (isCache)
        mAssets.emplace(path, asset);
    return asset;
}

SceneObject* ResManager::Copy(const std::string& path, bool isCache) {
    SceneObject* copy = InstantiateIfFound(LoadResource<Template>(path, isCache));
    if (!copy)
        Log::Error("{}/LoadAsset()/克隆资源不成功，请检查。 path={}", GetClass().fullName, path);
    return copy;
}

} // namespace soma
