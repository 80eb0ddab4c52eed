#pragma once

#include "resources/tables/DataInfoBase.h"

namespace soma {

/// One model of an account's library.
struct ExamineResInfo {
    /// Its folder in the account's.
    std::string Id;
    std::string Name;

    void Describe(Fields& fields) {
        fields.Add("Id", Id);
        fields.Add("Name", Name);
    }
};

/// Used in file order; it has no index.
struct ExamineResInfoList : DataInfoBase<ExamineResInfo> {
    static constexpr const char* TableName = "table_AssetList";
};

} // namespace soma
