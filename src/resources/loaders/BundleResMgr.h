#pragma once

#include <unordered_map>

#include "resources/catalog/BundleEncryption.h"
#include "resources/loaders/BundleResLoad.h"

namespace soma {

/// The loader of the general builds: their one base set, in CBC mode under a fixed key. Of two assets with one id the
/// first wins.
class BundleResMgr : public ResourceLoaderBase<BundleResMgr, BundleResLoad> {
public:
    /// A setting: the key and IV with which the build's bundles were enciphered.
    BundleEncryption Encryption = BundleEncryption::Default();

    void Initial() override;
    Routine IEInitialize() override;
    /// Null when the manifest cannot be read.
    std::shared_ptr<BundleResources> CreateResources();

    /// A bundle that is loaded raises neither `done` nor `progress`.
    Routine LoadAssetBundle(std::string bundleName, Progress progress = {}, Action<> done = {}) override;
    /// A failure is logged, and `result` is not raised.
    template <class T>
    Routine LoadAssetAsync(std::string id, Progress progress, Action<std::shared_ptr<T>> result) {
        if (const auto asset = co_await LoadPathAsync(AssetPathOf(id), IsAssetOfType<T>, progress))
            result(std::static_pointer_cast<T>(*asset));
        else
            Log::Error("Load failure.Error:{}", asset.error());
    }

private:
    std::optional<std::string> FindPath(const std::string& id) const override;
    LogKind TypedMissKind() const override { return LogKind::Warning; }
    void AddIds(const BundleInfo& bundle);

    std::unordered_map<std::string, std::string> mAssetPaths;
};

} // namespace soma
