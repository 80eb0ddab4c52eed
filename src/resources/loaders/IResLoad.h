#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetType.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "framework/singletons/MonoSingleton.h"

namespace soma {

/// The service through which every scene reaches its assets.
///
/// An asset's id is its path from "Bundles/" on, without extension: "Bundles/UI/Common/TopBar". A scene's id is its
/// name. Bundle names are compared without case.
///
/// The routines raise `progress` while they wait and, when they succeed, `done` and then `progress(1)`. A bundle or
/// scene that fails is logged and raises neither, so wait for the routine and not for `done`.
class IResLoad {
public:
    using Progress = Action<float>;

    virtual ~IResLoad() = default;

    /// Called once by the installer; the build's own bundles can be loaded afterwards.
    virtual void Initial() = 0;
    virtual Routine IEInitialize() = 0;
    /// In local mode, ids name built-in assets and scenes.
    virtual void SetLocalResource(bool isLocalResource) = 0;

    Routine LoadSceneAsyn(std::string sceneName, Progress progress = {}, Action<> done = {});
    virtual Routine LoadSceneAsyn(std::string sceneName, SceneMode mode, Progress progress, Action<> done) = 0;
    /// At the end of the frame.
    virtual void UnloadScene(const std::string& sceneName);

    /// Costs no frame while the bundle is loaded and the frame has time left. `done` gets null after a failure, and is
    /// not raised for an unknown id. Only `BundleResManager` has it; the others throw.
    virtual Routine LoadAssetAsyn(std::string id, Progress progress, Action<std::shared_ptr<Asset>> done);
    /// Null unless the asset's bundle is loaded. An object template is a `Template`.
    template <class T>
    std::shared_ptr<T> LoadAsset(const std::string& id) {
        return std::static_pointer_cast<T>(LoadTypedAsset(id, IsAssetOfType<T>));
    }
    std::shared_ptr<Asset> LoadAsset(const std::string& id) { return LoadAnyAsset(id); }
    /// A new copy of the template, or null.
    SceneObject* LoadGameObject(const std::string& id, SceneObject* parent = nullptr);

    virtual Routine LoadAssetBundle(std::string bundleName, Progress progress = {}, Action<> done = {}) = 0;
    virtual Routine LoadAssetBundles(std::vector<std::string> bundleNames, Progress progress = {},
                                     Action<> done = {}) = 0;
    /// What was made from the bundle stays good. An unknown name is ignored.
    virtual void RemoveAssetBundle(const std::string& bundleName) = 0;
    virtual void RemoveAllAssetBundle() = 0;
    /// Nothing unless this loader has loaded the bundle.
    template <class T>
    std::optional<std::vector<std::shared_ptr<T>>> GetAllAssetObjects(const std::string& bundleName) {
        const auto assets = LoadAllAssets(bundleName, IsAssetOfType<T>);
        return assets ? std::optional(CastAssets<T>(*assets)) : std::nullopt;
    }

protected:
    using Assets = std::vector<std::shared_ptr<Asset>>;

    virtual std::shared_ptr<Asset> LoadTypedAsset(const std::string& id, AssetType isWanted) = 0;
    virtual std::shared_ptr<Asset> LoadAnyAsset(const std::string& id) { return LoadAsset<Asset>(id); }
    virtual std::optional<Assets> LoadAllAssets(const std::string& bundleName, AssetType isWanted) = 0;
};

/// A loader is a singleton that implements `IResLoad`, or an interface derived from it.
template <class T, std::derived_from<IResLoad> Contract = IResLoad>
class ResourceLoaderBase : public MonoSingleton<T>, public Contract {};

/// Null stays null.
SceneObject* InstantiateIfFound(const std::shared_ptr<Template>& source, SceneObject* parent = nullptr);

/// For loaders that have the scene's template at hand: `progress(1)` comes before the scene enters, and `done` once it
/// has been drawn a few times. A null `scene` is logged by its name.
Routine EnterScene(std::shared_ptr<Template> scene, std::string name, SceneMode mode, Action<float> progress,
                   Action<> done);
/// Unloads the scene at the end of the frame.
void LeaveScene(const std::string& name);

} // namespace soma
