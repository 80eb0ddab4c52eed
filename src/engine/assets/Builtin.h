#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetType.h"

namespace soma {

/// The built-in resource folder: assets/builtin, whatever the build has generated for it, and the primitive meshes.
/// A path needs no extension: "UI/UICanvas", "Meshes/Cube".
class Builtin {
public:
    /// Null when there is no such `T`. The asset is kept until `ReleaseUnused`.
    template <class T = Asset>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(Load(path, IsAssetOfType<T>));
    }
    /// Every `T` in that folder and below it.
    template <class T = Asset>
    static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder = {}) {
        return CastAssets<T>(LoadAll(folder, IsAssetOfType<T>));
    }

    static std::shared_ptr<Asset> Load(std::string_view path, AssetType isWanted);
    static std::vector<std::shared_ptr<Asset>> LoadAll(std::string_view folder, AssetType isWanted);
    /// The paths of the packed assets in that folder and below it, with their extensions.
    static std::vector<std::string> Paths(std::string_view folder = {});

    /// Frees the assets that nobody else holds.
    static void ReleaseUnused();
};

} // namespace soma
