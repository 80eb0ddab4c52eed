#pragma once

#include "resources/tables/DataInfoBase.h"

namespace soma {

/// The names and summary of a model or part, as the panels show them.
struct ModelInfomation {
    std::string Id;
    std::string NameCN;
    std::string NameEN;
    std::string AudioPath;
    std::string Resume;

    void Describe(Fields& fields);
};

class ModelInfomationCollection : public IndexedTable<ModelInfomation> {
public:
    /// Searches the rows, so it needs no index.
    Row GetInfo(const std::string& id) const override;
};

} // namespace soma
