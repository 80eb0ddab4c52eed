/*
 * Serves the loader interface from the built-in folder, where no bundle has to be loaded first.
 * Assets and scenes are looked up directly, and requests for bundles merely report completion, so
 * a caller that waits for its bundles can go through the same steps.
 */
#include "resources/builtin/ResourceLoader.h"

#include "engine/assets/Builtin.h"
#include "engine/assets/SceneLoad.h"

namespace soma {

Routine ResourceLoader::IEInitialize() {
    co_await NextFrame();
}

Routine ResourceLoader::LoadSceneAsyn(std::string sceneName, SceneMode mode, Progress progress, Action<> done) {
    co_await EnterScene(FindBuiltinScene(sceneName), sceneName, mode, progress, done);
}

Routine ResourceLoader::LoadAssetBundle(std::string, Progress progress, Action<> done) {
    // The name is dropped, since the other method does not look at its list either.
    return LoadAssetBundles({}, std::move(progress), std::move(done));
}

Routine ResourceLoader::LoadAssetBundles(std::vector<std::string>, Progress progress, Action<> done) {
    progress(1);
    co_await NextFrame();
    done();
}

std::shared_ptr<Asset> ResourceLoader::LoadTypedAsset(const std::string& id, AssetType isWanted) {
    return Builtin::Load(id, isWanted);
}

std::optional<IResLoad::Assets> ResourceLoader::LoadAllAssets(const std::string& bundleName, AssetType isWanted) {
    return Builtin::LoadAll(bundleName, isWanted);
}

} // namespace soma
