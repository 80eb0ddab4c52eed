#pragma once

#include "engine/assets/BundleSet.h"
#include "tools/pipeline/ModelFolder.h"

namespace soma {

/// The bundle that the shower of the folder's kind expects at `record.BundlePath`. The model is valid.
NamedBundle MakeModelBundle(ModelFolder content, const BundleInfoData& record);

} // namespace soma
