#pragma once

#include <string>

#include "anatomy/AnatomyViewModel.h"

namespace soma::anatomy {

/// The folder of that name in `parent`, for an account id that was typed or a model id from a server. Fails for a name
/// with a separator, "." and "..". In an address the name is escaped.
Result<std::string> LibraryFolder(const std::string& parent, const std::string& name);

/// The account's folder, and a model's in it.
Result<std::string> AccountFolder(const AnatomyViewModel& choice);
Result<std::string> AccountModelFolder(const AnatomyViewModel& choice, const std::string& modelId);

} // namespace soma::anatomy
