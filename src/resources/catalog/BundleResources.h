#pragma once

#include "engine/assets/AssetCache.h"
#include "engine/assets/BundleManager.h"
#include "engine/scene/World.h"
#include "resources/catalog/SomaMappingPathInfoParser.h"

namespace soma {

/// Gives assets by their paths, out of whichever bundles hold them.
class ResourcesBase : public Object {
public:
    ResourcesBase(std::shared_ptr<SomaMappingPathInfoParser> parser, std::shared_ptr<BundleManager> manager,
                  bool useWeakCache = true);

    BundleManager& Manager() const { return *mManager; }

    /// Fails for a path that no manifest lists. Null when the asset is of another type, or, with a warning, when its
    /// bundle is not loaded and nobody holds the asset any more.
    Result<std::shared_ptr<Asset>> LoadAsset(const std::string& path, AssetType isWanted = IsAssetOfType<Asset>);
    /// Loads the bundle if need be, and holds it no longer than that. Waits only for the bundle, or once the frame's
    /// time for loading is spent. Never null.
    Task<Result<std::shared_ptr<Asset>>> LoadAssetAsync(std::string path, AssetType isWanted = IsAssetOfType<Asset>,
                                                        Action<float> progress = {});

protected:
    Result<AssetPathInfo> Parse(const std::string& path) const;

private:
    std::shared_ptr<SomaMappingPathInfoParser> mParser;
    std::shared_ptr<BundleManager> mManager;
    std::optional<AssetCache> mCache;
};

/// A scene on its way out of a bundle.
struct SceneLoadingResult {
    enum class State { None, BundleLoaded, SceneActivationReady };

    int priority = 0;
    bool allowActivation = true;
    float progress = 0;
    State state = State::None;
    /// Once it is done: the scene's name, or what went wrong.
    std::optional<Result<std::string>> outcome;
};

class BundleResources : public ResourcesBase {
public:
    using ResourcesBase::ResourcesBase;

    /// The load goes on whether or not anybody keeps the result.
    std::shared_ptr<SceneLoadingResult> LoadSceneAsync(std::string path, SceneMode mode);

private:
    Routine DoLoadSceneAsync(std::shared_ptr<SceneLoadingResult> promise, std::string path, SceneMode mode);
    Task<Result<std::string>> LoadScene(std::shared_ptr<SceneLoadingResult> promise, AssetPathInfo info,
                                        SceneMode mode);
};

} // namespace soma
