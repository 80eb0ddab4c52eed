#pragma once

#include <map>
#include <vector>

#include "framework/singletons/MonoSingleton.h"
#include "resources/files/IFileOperation.h"
#include "resources/tables/DataInfoBase.h"

namespace soma {

/// The tables of the model folder that was loaded last, by name; see `table_names`.
class DataManager : public MonoSingleton<DataManager> {
public:
    /// What a load makes of a file's text, before it is stored and indexed. Null for a record that is no table.
    using Parsed = Result<std::shared_ptr<IDataInfo>>;

    /// `path` is a folder and ends in "/". If the file is missing, empty or damaged, the name has no table afterwards.
    /// A table that is replaced is disposed.
    template <Record T>
    Routine LoadAsynData(std::string path, std::string tableName) {
        return Load(std::move(path), std::move(tableName), Parse<T>);
    }
    /// A table of a batch for `LoadAsynData(path, tables)`.
    struct Table {
        std::string name;
        Parsed (*parse)(std::string_view);
    };
    template <Record T>
    static Table TableOf(std::string name) {
        return {std::move(name), Parse<T>};
    }
    /// Reads the tables of one folder side by side. Tables that cannot be read for the same cause, as all of them
    /// when the server is silent, are told in one line; a damaged table has its own.
    Routine LoadAsynData(std::string path, std::vector<Table> tables);
    template <Record T>
    void LoadData(std::string path, std::string tableName) {
        Start(LoadAsynData<T>(std::move(path), std::move(tableName)));
    }

    /// Both give null also for a table or row of another class.
    template <class T>
    std::shared_ptr<T> GetTable(const std::string& tableName) const {
        return std::dynamic_pointer_cast<T>(Find(tableName));
    }
    template <class T>
    std::shared_ptr<T> Get(const std::string& tableName, const std::string& id) const {
        const auto table = Find(tableName);
        const std::any row = table ? table->Get(id) : std::any();
        const auto* typed = std::any_cast<std::shared_ptr<T>>(&row);
        return typed ? *typed : nullptr;
    }

    /// Whoever holds a table can go on using it.
    void Clear() { mTables.clear(); }
    void Remove(const std::string& tableName) { mTables.erase(tableName); }

    template <class T>
    static Parsed Parse(std::string_view text) {
        auto record = FromJson<T>(text);
        if (!record)
            return Fail(record);
        if constexpr (std::derived_from<T, IDataInfo>)
            return std::make_shared<T>(*std::move(record));
        return nullptr;
    }

private:
    /// What could not be read of a table of a batch.
    struct Unread {
        std::string name;
        std::string failure;
    };
    Routine Load(std::string path, std::string tableName, Parsed (*parse)(std::string_view));
    /// A failure to read is given to `unread` where there is one, and logged otherwise.
    Routine Load(std::string path, Table table, std::vector<Unread>* unread);
    static void Tell(const std::string& path, const std::vector<Unread>& unread);
    void Store(const std::string& tableName, std::shared_ptr<IDataInfo> table);
    std::shared_ptr<IDataInfo> Find(const std::string& tableName) const;

    std::map<std::string, std::shared_ptr<IDataInfo>> mTables;
};

} // namespace soma
