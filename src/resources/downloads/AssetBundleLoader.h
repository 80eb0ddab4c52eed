#pragma once

#include <map>

#include "engine/assets/Bundle.h"
#include "engine/core/Action.h"
#include "engine/core/Routine.h"
#include "resources/downloads/AssetBundleRecords.h"

namespace soma {

/// Downloads whole bundles, deciphers them with DES and keeps them, and knows which bundle holds which asset.
class AssetBundleLoader : public Object {
public:
    /// Reads `Setting` from the built-in folder.
    AssetBundleLoader();

    AssetBundleSetting Setting;

    /// The bundle folder's address.
    std::string GetAssetBundlePath() const;
    /// Adds the bundle list of that name in the bundle folder; the first entry of a name wins. A failure is logged,
    /// and `action` is not raised.
    Routine LoadConfig(std::string file, Action<> action = {});
    /// `address` is taken as it is. A failure raises nothing.
    Routine LoadData(std::string address, Action<const std::string&> action);
    /// In the order of the bundle list.
    std::vector<std::string> ListBundleNames() const;

    /// A bundle that is open raises nothing. One that fails is logged, and `done` is not raised.
    Routine LoadAssetBundleByWWW(std::string name, Action<float> progress = {}, Action<> done = {});
    /// One after the other, also past one that fails. `done` is raised if all are open at the end.
    Routine LoadAssetBundlesByWWW(std::vector<std::string> names, Action<float> progress = {}, Action<> done = {});

    /// Only under a name that is new.
    void AddAssetBundle(const std::string& name, std::shared_ptr<Bundle> bundle);
    /// Null, with a warning, unless it is open.
    std::shared_ptr<Bundle> GetAssetBundle(const std::string& name) const;
    bool IsInAssetBundleCache(const std::string& name) const;
    void RemoveAssetBundle(const std::string& name);
    void RemoveAllAssetBundle() { mBundles.clear(); }

    /// The bundle's file name; empty for a bundle that the list lacks.
    std::string GetEncryptBundleName(const std::string& name) const;
    /// The first record of an asset wins.
    void AddAssetName(const std::string& assetName, const std::string& bundleName);
    /// Empty for an unknown asset.
    std::string GetAssetBundleName(const std::string& assetName) const;

private:
    Task<Result<std::shared_ptr<Bundle>>> Download(std::string name, Action<float> progress);

    std::vector<AssetBundleInfo> mListed;
    /// By name in lower case.
    std::map<std::string, std::shared_ptr<Bundle>> mBundles;
    std::map<std::string, std::string> mBundleOfAsset;
};

} // namespace soma
