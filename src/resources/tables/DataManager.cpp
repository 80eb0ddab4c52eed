#include "resources/tables/DataManager.h"

#include "engine/core/Log.h"
#include "framework/services/SimpleContext.h"

namespace soma {

Routine DataManager::Load(std::string path, std::string tableName, Parsed (*parse)(std::string_view)) {
    const std::string file = path + tableName + table_names::Extension;
    // Asked for each load: the store may be made before the service is registered, and outlive it.
    IFileOperation* files = SimpleContext::Get<IFileOperation>();
    if (!files) {
        mTables.erase(tableName);
        co_return Log::Error("{}: there is no file service to read it", file);
    }
    const auto text = co_await files->Read(file, Presence::Optional);
    if (!text || text->empty()) {
        mTables.erase(tableName);
    } else if (const Parsed table = parse(*text)) {
        Store(tableName, *table);
    } else {
        Log::Error("{}: {}", file, table.error());
        mTables.erase(tableName);
    }
}

void DataManager::Store(const std::string& tableName, std::shared_ptr<IDataInfo> table) {
    if (const auto replaced = mTables.extract(tableName))
        replaced.mapped()->Dispose();
    if (!table)
        return Log::Info("解析数据为空！{}", tableName);
    table->Init();
    mTables.emplace(tableName, std::move(table));
}

std::shared_ptr<IDataInfo> DataManager::Find(const std::string& tableName) const {
    const auto found = mTables.find(tableName);
    return found == mTables.end() ? nullptr : found->second;
}

} // namespace soma
