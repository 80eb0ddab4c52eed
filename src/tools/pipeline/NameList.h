#pragma once

#include <map>
#include <string>

#include "engine/core/Result.h"

namespace soma {

struct Names {
    std::string chinese, english, description;
    /// Of the names file, counted from 1; 0 for names made in code.
    int line = 0;
};

/// By the name of a node, or the identifier of the model itself.
using NameList = std::map<std::string, Names>;

/// From a UTF-8 file of tab-separated lines: Id, NameCN, NameEN and, optionally, a description. A first line that
/// begins with "Id" is a heading. A cell that begins with a quote runs to the closing quote, across tabs and line
/// ends, and "" in it is one quote; a line with text after its closing quote is refused. Of two lines with one id the
/// first holds, and the second is told as a warning.
Result<NameList> ReadNameList(const std::string& path);

} // namespace soma
