#pragma once

#include "tools/pipeline/NameList.h"

// Both write into the sample library, `folder`, whose models must be there.
namespace soma::book {

/// "3dmodel.xml", and "ARConfig.dat" for each model.
[[nodiscard]] Result<> WriteList(const NameList& names, const std::string& folder);
/// The pages, what is compiled of each for tracking, and a film of them, in "pages".
[[nodiscard]] Result<> WritePages(const NameList& names, const std::string& folder);

} // namespace soma::book
