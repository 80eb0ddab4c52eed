#pragma once

#include <memory>
#include <string>

#include "engine/core/Action.h"
#include "engine/core/Routine.h"
#include "resources/tables/BundleInfoData.h"

namespace soma::anatomy {

/// Opens model folders: the catalog, the record, the bundle, and the tables, which go into `DataManager`.
class IModelLoader {
public:
    using RecordAction = Action<std::shared_ptr<BundleInfoData>>;

    virtual ~IModelLoader() = default;

    /// `path` is a folder on a disk, in a zip package or on a server. `progress` follows the bundle. `result` is always
    /// raised, with null when the folder cannot be shown; the log says why.
    virtual Routine LoadAsyn(std::string path, Action<float> progress, RecordAction result) = 0;
    /// Lets go of a folder's bundle and clears the view model. `bundleID` is its whole path, as it was loaded.
    virtual void Unload(const std::string& bundleID) = 0;
};

} // namespace soma::anatomy
