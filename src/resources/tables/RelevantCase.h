/*
 * A case with a title and a summary, in a table that uses the default key.
 */
#pragma once

#include "resources/tables/DataInfoBase.h"

namespace soma {

struct RelevantCase {
    std::string Id;
    std::string Title;
    std::string Resume;

    void Describe(Fields& fields);
};

class RelevantCaseList : public IndexedTable<RelevantCase> {};

} // namespace soma
