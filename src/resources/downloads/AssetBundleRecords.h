#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "resources/files/PathUtil.h"

namespace soma {

/// The built-in asset "AssetBundleSetting".
struct AssetBundleSetting : Asset {
    /// The bundle folder, with its "/": an http or https address, or a path in the streaming-assets folder.
    std::string Path;
    /// For DES: 8 bytes each.
    std::string EncryptKey;
    std::string EncryptIV;

    void Describe(Fields& fields) override;
};

/// One bundle that can be downloaded.
struct AssetBundleInfo {
    static constexpr const char* ListType = "mf";

    std::string AssetName;  ///< What it is asked for by.
    std::string BundleName; ///< Its file in the bundle folder.
    std::string ABType;     ///< `ListType` for a bundle that holds an `AssetInfoList`.

    void Describe(Fields& fields);
};

/// The bundle list: a JSON file in the bundle folder.
struct AssetBundleConfig {
    std::vector<AssetBundleInfo> assetBundleInfos;

    void Describe(Fields& fields);
};

/// The bundles that the content team enciphers.
struct EncryptBundleConfig : Asset, AssetBundleConfig {
    void Describe(Fields& fields) override { AssetBundleConfig::Describe(fields); }
};

/// An asset, and the name by which its bundle is asked for.
struct AssetInfo {
    std::string AssetName;
    std::string BundleName;

    void Describe(Fields& fields);
};

/// In a list bundle, under that bundle's name.
struct AssetInfoList : Asset {
    std::vector<AssetInfo> AssetInfos;

    void Describe(Fields& fields) override;
};

/// From short paths to full ones.
struct AssetBundlePathInfo {
    std::vector<PathData> PathList;

    /// Empty for an unknown path.
    std::string Get(const std::string& shortPath) const;
    /// Only a short path that is new.
    void Add(const std::string& shortPath, const std::string& fullPath);
    bool Contains(const std::string& shortPath) const;
    void Remove(const std::string& shortPath);

    void Describe(Fields& fields);
};

struct AssetBundlePathData : Asset, AssetBundlePathInfo {
    void Describe(Fields& fields) override { AssetBundlePathInfo::Describe(fields); }
};

} // namespace soma
