#pragma once

#include <unordered_map>

#include "resources/catalog/BundleEncryption.h"
#include "resources/catalog/BundleResources.h"
#include "resources/files/IFileOperation.h"

namespace soma {

/// The bundles and asset ids of every folder opened so far. Each bundle is read from its own folder with that folder's
/// key, and of two with one name or id the later wins. A folder that fails changes nothing.
class BundleCatalog : public Object {
public:
    /// Empties the root of the registered `IFileOperation`.
    BundleCatalog();

    /// `path` is a folder and ends in "/". Gives null after logging a failure.
    std::shared_ptr<BundleResources> GetResource(const std::string& path, const std::string& fileName);
    /// Also for a folder on a server. A failure is logged, and `result` is not raised.
    Routine LoadAsynResource(std::string path, std::string fileName, Action<std::shared_ptr<BundleResources>> result);

    /// The asset path of an id.
    std::optional<std::string> TryGetValue(const std::string& id) const;
    const BundleManifest& Manifest() const { return *mManifest; }
    /// Null until a folder has been opened.
    const std::shared_ptr<BundleResources>& Resources() const { return mResources; }

    static Result<BundleManifest> LoadManifest(const std::string& path) { return BundleManifest::Load(path); }
    void AddBundleInfo(const std::vector<std::string>& assets);
    /// A folder stays in the catalog for good.
    void RemoveManifest(const BundleManifest&) {}

private:
    /// What else counts as a missing file than none.
    enum class AsMissing { None, Empty };
    /// Whether one of the catalog's files of a folder was read; otherwise one line tells why not.
    static bool IsRead(const std::string& path, const Result<std::optional<std::string>>& read, std::string_view name,
                       AsMissing missing = AsMissing::None);
    /// Logs why it refuses a folder.
    bool Merge(const std::string& path, const Result<BundleManifest>& manifest, const Result<BundleEncryption>& key);

    Handle<IFileOperation> mFileOperation;
    BundleEncryption mEncryption = BundleEncryption::Default();
    std::unordered_map<std::string, std::string> mAssetPaths;
    std::shared_ptr<BundleManifest> mManifest = std::make_shared<BundleManifest>();
    std::shared_ptr<SomaMappingPathInfoParser> mParser = std::make_shared<SomaMappingPathInfoParser>(mManifest);
    std::shared_ptr<BundleResources> mResources;
};

/// With no bundles yet, and with the variants that the player prefers.
std::shared_ptr<BundleResources> MakeBundleResources(std::shared_ptr<SomaMappingPathInfoParser> parser);
/// Logs why not.
bool IsUsable(const Result<BundleManifest>& manifest, const std::string& folder);

} // namespace soma
