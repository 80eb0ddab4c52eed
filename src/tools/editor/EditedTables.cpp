/*
 * Reads the three JSON tables of a model folder, digests their files and resolves the ids by which
 * relation records refer to entries. Read notes a digest of the very text it parsed, and Stamps
 * computes digests the same way from the files on disk, so the two maps can be compared to find a
 * change. The functions on records and entries work in memory and leave their input as it was.
 */
#include "tools/editor/EditedTables.h"

#include <set>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "resources/files/FileUtil.h"

namespace soma {

namespace {

// The order counts: Read pairs the places 0, 1 and 2 with relations, extensions and hotpoints.
constexpr std::string_view Names[] = {table_names::Relations, table_names::Extensions, table_names::HotPoints};

void Stamp(TableStamps& stamps, std::string_view name, const Result<std::string>& text) {
    // A file that cannot be read gets no stamp. The standard promises equal std::hash results only
    // within one run, so stamps are not for storing.
    if (text)
        stamps[TableFile(name)] = std::hash<std::string_view>{}(*text);
}

template <class Table>
Result<> ReadTable(const std::string& folder, std::string_view name, Table& table, TableStamps& stamps) {
    const std::string path = paths::Join(folder, TableFile(name));
    if (!Files::IsFile(path))
        return {};
    const auto text = FileUtilExtensions::ReadFileNoCompress(path);
    Stamp(stamps, name, text);
    if (!text)
        return Fail(text);
    // A blank file counts as an empty table, but unlike an absent one it already has its stamp.
    if (strings::Trim(*text).empty())
        return {};
    auto read = FromJson<Table>(*text);
    if (!read)
        return Fail("{}: {}", path, read.error());
    table = *std::move(read);
    // A JSON list may hold null, and the loops over these lists dereference their entries without
    // a check.
    std::erase(table.InfoList, nullptr);
    return {};
}

/// An entry that is the summary counts once, whatever the links say.
std::vector<std::string> ReferredIds(const ModelRealtaionInfo& record) {
    // Links a, s, b with the summary s give s, a, b. A link that is repeated stays repeated, and
    // empty links go when there is no summary.
    std::vector<std::string> ids = record.ReleationIds;
    std::erase(ids, record.ResumeId);
    if (!record.ResumeId.empty())
        ids.insert(ids.begin(), record.ResumeId);
    return ids;
}

} // namespace

Result<EditedTables> EditedTables::Read(const std::string& folder) {
    EditedTables tables;
    // All three reads run before the loop looks at the first result. The failure returned is the
    // first in table order.
    for (const Result<>& read : {ReadTable(folder, Names[0], tables.relations, tables.read),
                                 ReadTable(folder, Names[1], tables.extensions, tables.read),
                                 ReadTable(folder, Names[2], tables.hotpoints, tables.read)})
        if (!read)
            return Fail(read);
    return tables;
}

TableStamps EditedTables::Stamps(const std::string& folder) {
    TableStamps stamps;
    for (const std::string_view name : Names)
        if (const std::string path = paths::Join(folder, TableFile(name)); Files::IsFile(path))
            Stamp(stamps, name, FileUtilExtensions::ReadFileNoCompress(path));
    return stamps;
}

std::vector<InfoEntry> EditedTables::UnattachedEntries() const {
    std::set<std::string> attached;
    for (const RelationRecord& record : relations.InfoList)
        for (const std::string& id : ReferredIds(*record))
            attached.insert(id);
    std::vector<InfoEntry> entries = extensions.InfoList;
    std::erase_if(entries, [&](const InfoEntry& entry) { return attached.contains(entry->Id); });
    return entries;
}

std::vector<InfoEntry> ReferredEntries(const std::vector<RelationRecord>& records,
                                       const std::vector<InfoEntry>& library, const std::vector<InfoEntry>& own) {
    std::vector<InfoEntry> known = library;
    known.insert(known.end(), own.begin(), own.end());
    std::unordered_map<std::string, std::size_t> placeOf;
    // The library comes first and try_emplace keeps the first place, so an id that is in both
    // lists leads to the library's entry.
    for (std::size_t place = 0; place < known.size(); ++place)
        placeOf.try_emplace(known[place]->Id, place);

    std::vector<InfoEntry> rows;
    for (const RelationRecord& record : records) {
        // The multiset sorts by place and keeps repeats. With A, B in the library and C in own,
        // the links C, B, B give the places 1, 1, 2 and so the rows B, B, C.
        std::multiset<std::size_t> places;
        for (const std::string& id : ReferredIds(*record))
            if (const auto found = placeOf.find(id); found != placeOf.end())
                places.insert(found->second);
        for (const std::size_t place : places)
            rows.push_back(known[place]);
    }
    return rows;
}

std::vector<RelationRecord> WithoutUnknownIds(const std::vector<RelationRecord>& records,
                                              const std::vector<InfoEntry>& library,
                                              const std::vector<InfoEntry>& own) {
    std::set<std::string> known;
    for (const std::vector<InfoEntry>* entries : {&library, &own})
        for (const InfoEntry& entry : *entries)
            known.insert(entry->Id);
    const auto isUnknown = [&](const std::string& id) { return !id.empty() && !known.contains(id); };
    std::vector<RelationRecord> saved;
    for (const RelationRecord& record : records) {
        // The cleaning is done on a copy, so the records in the editor keep their unknown ids.
        ModelRealtaionInfo kept = *record;
        if (isUnknown(kept.ResumeId))
            kept.ResumeId.clear();
        std::erase_if(kept.ReleationIds, isUnknown);
        if (kept.ResumeId != record->ResumeId || kept.ReleationIds != record->ReleationIds)
            Log::Warning("{}: the entries that no table holds are left out", record->Id);
        saved.push_back(std::make_shared<ModelRealtaionInfo>(std::move(kept)));
    }
    return saved;
}

std::string TableFile(std::string_view tableName) {
    return std::string(tableName) + table_names::Extension;
}

} // namespace soma
