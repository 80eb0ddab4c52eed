/*
 * Fetches table files, parses them and keeps the tables by name. Single and batch loads share one
 * `Load`, which ends in `Store` or erases the name, so that a failed load leaves no table of an
 * earlier folder behind. A batch collects its read failures and gives them to `Tell` once all its
 * loads have ended.
 */
#include "resources/tables/DataManager.h"

#include <fmt/ranges.h>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "framework/services/SimpleContext.h"

namespace soma {

Routine DataManager::Load(std::string path, std::string tableName, Parsed (*parse)(std::string_view)) {
    return Load(std::move(path), Table{std::move(tableName), parse}, nullptr);
}

Routine DataManager::LoadAsynData(std::string path, std::vector<Table> tables) {
    std::vector<Unread> unread;
    std::vector<RoutineHandle> started;
    // Each `Load` gets a pointer to `unread` in this routine's frame, so the routine must not end
    // before `AllOf` has seen the last one finish.
    for (Table& table : tables)
        started.push_back(Routines::Start(*this, Load(path, std::move(table), &unread)));
    co_await AllOf(std::move(started));
    Tell(path, unread);
}

Routine DataManager::Load(std::string path, Table table, std::vector<Unread>* unread) {
    const std::string file = path + table.name + table_names::Extension;
    // Asked for each load: the store may be made before the service is registered, and outlive it.
    IFileOperation* files = SimpleContext::Get<IFileOperation>();
    if (!files) {
        mTables.erase(table.name);
        co_return Log::Error("{}: there is no file service to read it", file);
    }
    const auto text = co_await files->Fetch(file, Presence::Optional);
    if (!text) {
        mTables.erase(table.name);
        if (unread)
            unread->push_back({table.name, text.error()});
        else
            FileUtilExtensions::LogFailure(file, text.error());
    } else if (!*text || (*text)->empty()) {
        // A missing or empty file is no error: the name loses its table without a log line.
        mTables.erase(table.name);
    } else if (const Parsed parsed = table.parse(**text)) {
        Store(table.name, *parsed);
    } else {
        Log::Error("{}: {}", file, parsed.error());
        mTables.erase(table.name);
    }
}

void DataManager::Tell(const std::string& path, const std::vector<Unread>& unread) {
    // Failures alike but for the name of the file are one failure.
    const auto cause = [&path](const Unread& table) {
        // With path "m/" and table "A", "m/A.dat: timeout" becomes ": timeout", the same as for
        // table "B".
        return strings::Replace(table.failure, path + table.name + table_names::Extension, "");
    };
    std::vector<bool> isTold(unread.size());
    // Causes x, y, x give two lines: the first names tables one and three, the second table two.
    // As `other` starts at `first`, `names[0]` belongs to `unread[first]`.
    for (std::size_t first = 0; first < unread.size(); ++first) {
        if (isTold[first])
            continue;
        std::vector<std::string> names;
        for (std::size_t other = first; other < unread.size(); ++other)
            if (!isTold[other] && cause(unread[other]) == cause(unread[first])) {
                isTold[other] = true;
                names.push_back(unread[other].name);
            }
        if (names.size() == 1)
            FileUtilExtensions::LogFailure(path + names[0] + table_names::Extension, unread[first].failure);
        else
            Log::Error("{}: {} tables cannot be read ({}): {}", path, names.size(),
                       fmt::format("{}", fmt::join(names, ", ")), unread[first].failure);
    }
}

void DataManager::Store(const std::string& tableName, std::shared_ptr<IDataInfo> table) {
    // Whoever still holds the old table keeps its rows, but `Dispose` empties its index.
    if (const auto replaced = mTables.extract(tableName))
        replaced.mapped()->Dispose();
    // Null comes from a record that is no table; the old table is gone by then.
    if (!table)
        return Log::Info("解析数据为空！{}", tableName);
    // Indexed before it is stored, so `Find` does not hand out a table without its index.
    table->Init();
    mTables.emplace(tableName, std::move(table));
}

std::shared_ptr<IDataInfo> DataManager::Find(const std::string& tableName) const {
    const auto found = mTables.find(tableName);
    return found == mTables.end() ? nullptr : found->second;
}

} // namespace soma
