#pragma once

#include "anatomy/manager/AnatomyManager.h"

namespace soma::anatomy {

/// Loads one model at a time.
class ARAnatomyManager {
public:
    /// The folder whose load was begun last.
    static inline std::string currentBundlePath;

    /// `done` also runs after a failed load and for the folder that is loaded already. It does not run for a folder
    /// that is missing, nor during another load.
    static void LoadModle(AnatomyManager& anatomyMgr, const std::string& bundleID, Action<> done);

private:
    static inline bool sIsLoading = false;
};

} // namespace soma::anatomy
