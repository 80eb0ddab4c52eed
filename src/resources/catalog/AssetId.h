#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace soma {

/// What an asset is asked for by, and where that leads.
struct AssetId {
    /// The path from "Bundles/" up to the first "."; of a scene, its name alone.
    std::string id;
    /// The whole path, less a leading "Assets/".
    std::string path;

    /// Nothing for a path without "Bundles/".
    static std::optional<AssetId> Of(std::string_view assetPath);
};

/// In any case.
std::string_view WithoutAssetsFolder(std::string_view assetPath);

} // namespace soma
