/*
 * Splits an asset path into the short id it is requested by and the path it leads to.
 */
#include "resources/catalog/AssetId.h"

#include "engine/assets/AssetPath.h"
#include "engine/core/Strings.h"

namespace soma {

std::optional<AssetId> AssetId::Of(std::string_view assetPath) {
    const std::size_t start = assetPath.find("Bundles/");
    if (start == std::string_view::npos)
        return std::nullopt;
    const std::string_view source = assetPath.substr(start);
    // "Assets/Game/Bundles/Models/Heart.prefab" gets the id "Bundles/Models/Heart" and the path
    // "Game/Bundles/Models/Heart.prefab".
    std::string_view id = source.substr(0, source.find('.'));
    // The id always contains the slash of "Bundles/", so the search for the last slash cannot come
    // up empty.
    if (source.substr(id.size()) == asset_path::SceneExtension)
        id.remove_prefix(id.rfind('/') + 1);
    return AssetId{std::string(id), std::string(WithoutAssetsFolder(assetPath))};
}

std::string_view WithoutAssetsFolder(std::string_view assetPath) {
    constexpr std::string_view Folder = "Assets/";
    if (strings::EqualsIgnoreCase(assetPath.substr(0, Folder.size()), Folder))
        assetPath.remove_prefix(Folder.size());
    return assetPath;
}

} // namespace soma
