#pragma once

#include "resources/catalog/BundleEncryption.h"

namespace soma {

class ModelPublishUtil {
public:
    /// The key and IV that open a model folder's "encode".
    static ProjectConfig GetProjectConfig(std::string_view content) { return ProjectConfig::GetProjectConfig(content); }
};

} // namespace soma
