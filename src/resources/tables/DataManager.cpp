#include "resources/tables/DataManager.h"

#include "engine/core/Log.h"
#include "framework/services/SimpleContext.h"

namespace soma {

void DataManager::OnCreate() {
    mFileOperation = SimpleContext::Get<IFileOperation>();
}

Routine DataManager::Load(std::string path, std::string tableName, Parsed (*parse)(std::string_view)) {
    const std::string file = path + tableName + table_names::Extension;
    const auto text = co_await mFileOperation->Read(file, Presence::Optional);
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
