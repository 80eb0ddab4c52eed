#pragma once

#include <map>
#include <string>

#include "engine/core/Result.h"

namespace soma {

struct Names {
    std::string chinese, english, description;
};

/// By the name of a node, or the identifier of the model itself.
using NameList = std::map<std::string, Names>;

/// From a UTF-8 file of tab-separated lines: Id, NameCN, NameEN and, optionally, a description. A first line that
/// begins with "Id" is a heading. Of two lines with one id the first holds.
Result<NameList> ReadNameList(const std::string& path);

} // namespace soma
