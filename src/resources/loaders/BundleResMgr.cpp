/*
 * Builds the base set from the manifest in the read-only folder and keeps an index from asset id
 * to path, from which `FindPath` answers. `Initial` creates and registers the set at once;
 * `IEInitialize` takes the registered one away, awaits the manifest and then goes through
 * `Initial` too.
 */
#include "resources/loaders/BundleResMgr.h"

#include "resources/catalog/AssetId.h"
#include "resources/catalog/BundleCatalog.h"

namespace soma {
namespace {

std::string ManifestPath() {
    return bundle_location::ReadOnlyFolder() + BundleManifest::FileName;
}

} // namespace

void BundleResMgr::Initial() {
    mResources = CreateResources();
    RegisterResources();
}

Routine BundleResMgr::IEInitialize() {
    GetContext().Remove(ClassOf<BundleResources>().fullName);
    // The result is not used here: `CreateResources` loads from the same path and decides whether
    // the manifest will do.
    co_await BundleManifest::LoadAsync(ManifestPath());
    Initial();
}

std::shared_ptr<BundleResources> BundleResMgr::CreateResources() {
    const std::string folder = bundle_location::ReadOnlyFolder();
    const auto manifest = BundleManifest::Load(ManifestPath());
    if (!IsUsable(manifest, folder))
        return nullptr;
    const auto parser = std::make_shared<SomaMappingPathInfoParser>(std::make_shared<BundleManifest>(*manifest));
    const auto resources = MakeBundleResources(parser);
    resources->Manager().Add(*manifest, {folder, Encryption.Cipher(BundleCipher::Mode::Cbc)});
    // Assets of an unpublished bundle get no id, so `FindPath` gives nothing for them.
    for (const BundleInfo& bundle : manifest->bundleInfos)
        if (bundle.published)
            AddIds(bundle);
    return resources;
}

void BundleResMgr::AddIds(const BundleInfo& bundle) {
    // A path from which `AssetId::Of` makes no id is passed over. `try_emplace` leaves an id's
    // earlier path in place, and the repeated id is logged.
    for (const std::string& path : bundle.assets)
        if (const auto asset = AssetId::Of(path); asset && !mAssetPaths.try_emplace(asset->id, asset->path).second)
            Log::Info("{}", asset->id);
}

Routine BundleResMgr::LoadAssetBundle(std::string bundleName, Progress progress, Action<> done) {
    if (!GetAssetBundle(bundleName))
        co_await LoadNewBundle(bundleName, progress, done);
}

std::optional<std::string> BundleResMgr::FindPath(const std::string& id) const {
    const auto found = mAssetPaths.find(id);
    return found == mAssetPaths.end() ? std::nullopt : std::optional(found->second);
}

} // namespace soma
