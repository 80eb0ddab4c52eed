#pragma once

#include <map>
#include <optional>

#include "engine/assets/Bundle.h"
#include "engine/assets/BundleCipher.h"
#include "engine/assets/BundleLocation.h"
#include "engine/assets/BundleManifest.h"
#include "engine/core/Action.h"

namespace soma {

/// One count on a loaded bundle and its dependencies. The bundle is unloaded when the last copy is dropped.
using BundleHandle = std::shared_ptr<Bundle>;

/// Where the bundles of one manifest lie and how they are opened.
struct BundleSource {
    /// The folder as `WebLoader` takes it, or a file in it: all after the last "/" is dropped.
    std::string location;
    std::optional<BundleCipher> cipher;
};

/// Loads bundles by name, which is compared without case. A file is sought in the writable bundle folder, then in the
/// read-only one, then at its source; reading, deciphering and checking take place on workers.
class BundleManager : public Object {
public:
    /// Each record keeps this source. It replaces an earlier record of its name and variant; a bundle that is loaded
    /// stays as it is until it has been let go.
    void Add(const BundleManifest& manifest, const BundleSource& source);
    /// Of a name's records the one whose variant comes last here is used, or else that of its manifest's default
    /// variant, or else the first.
    void SetActiveVariants(std::vector<std::string> variants) { mActiveVariants = std::move(variants); }

    /// Null for an unknown name. Good until the next `Add`.
    const BundleInfo* Find(std::string_view name) const;
    /// Null unless somebody holds a handle to it.
    BundleHandle GetLoaded(std::string_view name) const;

    /// Loads a bundle with its dependencies; one that is loaded costs no frame. `progress` is raised in each frame of
    /// waiting. Loads of one bundle share their work, and when many wait the highest priority goes first.
    Task<Result<BundleHandle>> Load(std::string name, Action<float> progress = {}, int priority = 0);
    /// All side by side, or none of them. The handles come in the order of the names.
    Task<Result<std::vector<BundleHandle>>> LoadAll(std::vector<std::string> names, Action<float> progress = {},
                                                    int priority = 0);

private:
    struct Record {
        BundleInfo info;
        BundleSource source;
        bool isDefaultVariant = false;
    };
    struct Loading;

    const Record* FindRecord(std::string_view name) const;
    std::shared_ptr<Loading> Begin(const std::string& key, int priority, std::vector<std::string> dependents);
    Routine Run(std::shared_ptr<Loading> loading, Record record);
    bool IsTurnOf(const Loading& loading) const;

    /// These three go by the name in lower case.
    std::map<std::string, std::vector<Record>> mRecords;
    std::map<std::string, std::weak_ptr<Bundle>> mLoaded;
    std::map<std::string, std::shared_ptr<Loading>> mLoading;
    std::vector<std::string> mActiveVariants{""};
};

} // namespace soma
