#pragma once

#include "engine/assets/BundleSet.h"
#include "tools/pipeline/ModelFolder.h"

namespace soma {

/// The bundle that the shower of the folder's kind expects at `record.BundlePath`. The model is valid.
NamedBundle MakeModelBundle(ModelFolder content, const BundleInfoData& record);

/// For the show-object viewer: one template for each node, named like it. No node has a parent or bones.
NamedBundle MakePartBundle(Model model, const std::string& bundlePath);

} // namespace soma
