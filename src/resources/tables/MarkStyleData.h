#pragma once

#include "resources/tables/DataInfoBase.h"

namespace soma {

struct MarkStyleData {
    std::string Id;
    std::string configIconName; ///< Shown in configuration lists.
    std::string markIconName;   ///< Shown on the mark.

    void Describe(Fields& fields);
};

class MarkStyleDataList : public IndexedTable<MarkStyleData> {};

} // namespace soma
