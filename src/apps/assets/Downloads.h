#pragma once

#include <map>
#include <string>

#include "engine/assets/BundleWriter.h"

namespace soma {

/// What `ResMgr` and its example fetch, by place in a streaming-assets folder: the bundles of `sourceFolder`, a list
/// bundle, the bundle list and six clips. `builtin` holds the setting that gives folder and key.
Result<std::map<std::string, Bytes>> MakeDownloads(const std::string& sourceFolder, const BundleWriter& builtin);

} // namespace soma
