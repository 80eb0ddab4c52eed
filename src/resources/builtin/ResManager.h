#pragma once

#include <map>

#include "engine/assets/AssetType.h"
#include "framework/singletons/MonoSingleton.h"

namespace soma {

/// Loads from the built-in resource folder, and says so when something is missing.
class ResManager : public MonoSingleton<ResManager> {
public:
    static constexpr std::string_view MonoSingletonPath = "资源加载管理器";

    /// With `isCache` the asset is kept for good. A kept asset of another type gives null.
    template <class T>
    std::shared_ptr<T> LoadResource(const std::string& path, bool isCache) {
        return std::static_pointer_cast<T>(LoadResource(path, isCache, IsAssetOfType<T>));
    }
    /// A new copy of the template.
    SceneObject* LoadAsset(const std::string& path, bool isCache);
    /// The one shared copy of the template, made anew if it was destroyed.
    SceneObject* LoadAssetOnly(const std::string& path, bool isCache);

private:
    std::shared_ptr<Asset> LoadResource(const std::string& path, bool isCache, AssetType isWanted);
    SceneObject* Copy(const std::string& path, bool isCache);

    std::map<std::string, Handle<SceneObject>> mInstances;
    std::map<std::string, std::shared_ptr<Asset>> mAssets;
};

} // namespace soma
