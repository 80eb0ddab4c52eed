#pragma once

#include "tools/editor/ModelToolViewModel.h"

#include <map>

namespace soma {

/// A digest of each table's file that is there and can be read, by its name: a change that another program made is seen
/// by its digest.
using TableStamps = std::map<std::string, std::size_t>;

/// The three tables of a model folder that the editor writes.
struct EditedTables {
    ModelRealtaionInfoList relations;
    ModelExtensionInfoList extensions;
    ModelHotPointList hotpoints;
    /// From `Read`: the files as they were read.
    TableStamps read;

    /// A table that is absent is empty. One that is there and cannot be read is a failure, which names it.
    static Result<EditedTables> Read(const std::string& folder);
    /// The files as they are now.
    static TableStamps Stamps(const std::string& folder);

    /// The entries that no record refers to. Menus find them by their ids.
    std::vector<InfoEntry> UnattachedEntries() const;
};

/// The entries that the records refer to, once for each reference: from `library`, in its order, and those that it
/// lacks from `own`.
std::vector<InfoEntry> ReferredEntries(const std::vector<RelationRecord>& records,
                                       const std::vector<InfoEntry>& library, const std::vector<InfoEntry>& own);

/// The records as they may be saved: without the ids that name an entry of neither list, which no table holds and no
/// part could show.
std::vector<RelationRecord> WithoutUnknownIds(const std::vector<RelationRecord>& records,
                                              const std::vector<InfoEntry>& library, const std::vector<InfoEntry>& own);

/// The name of a table's file.
std::string TableFile(std::string_view tableName);

} // namespace soma
