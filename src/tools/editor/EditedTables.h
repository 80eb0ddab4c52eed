#pragma once

#include "tools/editor/ModelToolViewModel.h"

namespace soma {

/// The three tables of a model folder that the editor writes.
struct EditedTables {
    ModelRealtaionInfoList relations;
    ModelExtensionInfoList extensions;
    ModelHotPointList hotpoints;

    /// A table that is absent is empty. One that is there and cannot be read is a failure, which names it.
    static Result<EditedTables> Read(const std::string& folder);

    /// The entries that no record refers to. Menus find them by their ids.
    std::vector<InfoEntry> UnattachedEntries() const;
};

/// The entries that the records refer to, once for each reference: from `library`, in its order, and those that it
/// lacks from `own`.
std::vector<InfoEntry> ReferredEntries(const std::vector<RelationRecord>& records,
                                       const std::vector<InfoEntry>& library, const std::vector<InfoEntry>& own);

/// The name of a table's file.
std::string TableFile(std::string_view tableName);

} // namespace soma
