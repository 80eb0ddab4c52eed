#include "resources/downloads/ResMgr.h"

#include "engine/core/Log.h"
#include "engine/io/Paths.h"

namespace soma {

Routine ResMgr::IEInitialize() {
    co_await NextFrame();
}

Routine ResMgr::LoadConfig(std::string file) {
    return Bundles.LoadConfig(std::move(file), [] { Log::Info("加载配置文件完毕！"); });
}

Routine ResMgr::LoadManifest(Progress progress) {
    const std::vector<std::string> names = Bundles.ListBundleNames();
    Log::Info("开始内部加载_manifestList11111111111111！！！！");
    co_await Bundles.LoadAssetBundlesByWWW(names, progress);
    Log::Info("内部加载完成_manifestList11111111111111！！！！");
    for (const std::string& name : names)
        ReadAssetList(name);
    Log::Info("加载资源列表配置文件完成！");
}

void ResMgr::ReadAssetList(const std::string& bundleName) {
    const auto bundle = Bundles.GetAssetBundle(bundleName);
    const auto list = bundle ? bundle->LoadNamed<AssetInfoList>(paths::FileName(bundleName)) : nullptr;
    if (!list)
        return Log::Error("the asset list \"{}\" is missing", bundleName);
    for (const AssetInfo& info : list->AssetInfos) {
        if (const std::string id = paths::FileName(info.AssetName); !mShortIds.insert(id).second)
            Log::Warning("有重复ID{}", id);
        Bundles.AddAssetName(info.AssetName, info.BundleName);
    }
}

Routine ResMgr::LoadData(std::string path, Action<const std::string&> action) {
    return Bundles.LoadData(std::move(path), std::move(action));
}

Routine ResMgr::LoadSceneAsyn(std::string sceneName, SceneMode mode, Progress progress, Action<> done) {
    if (sceneName.empty())
        Log::Warning("场景名称为空！");
    else
        co_await mAssets.LoadSceneAsyn(sceneName, mode, progress, done);
}

Routine ResMgr::LoadAssetBundle(std::string bundleName, Progress progress, Action<> done) {
    return Bundles.LoadAssetBundleByWWW(std::move(bundleName), std::move(progress), std::move(done));
}

Routine ResMgr::LoadAssetBundles(std::vector<std::string> bundleNames, Progress progress, Action<> done) {
    return Bundles.LoadAssetBundlesByWWW(std::move(bundleNames), std::move(progress), std::move(done));
}

std::optional<std::vector<std::string>> ResMgr::GetAllAssetNames(const std::string& bundleName) {
    return mAssets.GetAllAssetNames(bundleName);
}

std::shared_ptr<Asset> ResMgr::LoadTypedAsset(const std::string& id, AssetType isWanted) {
    return mAssets.LoadAsset(id, isWanted);
}

std::optional<IResLoad::Assets> ResMgr::LoadAllAssets(const std::string& bundleName, AssetType isWanted) {
    return mAssets.LoadAllAssets(bundleName, isWanted);
}

} // namespace soma
