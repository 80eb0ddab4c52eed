#pragma once

#include <any>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Fields.h"
#include "framework/core/IDisposable.h"

namespace soma {

/// A table of any kind of row.
class IDataInfo : public virtual IDisposable {
public:
    /// Builds the index anew from the rows.
    virtual void Init() = 0;
    /// The indexed row's `shared_ptr`, or nothing.
    virtual std::any Get(const std::string& id) const = 0;
};

/// A table, stored as {"InfoList":[…]}. Its index stays empty unless a derived class fills it.
template <class T>
class DataInfoBase : public IDataInfo {
public:
    using Row = std::shared_ptr<T>;

    /// In file order. Changes reach the index with the next `Init`.
    std::vector<Row> InfoList;

    void Init() override {}
    std::any Get(const std::string& id) const override {
        const Row row = Indexed(id);
        return row ? std::any(row) : std::any();
    }
    /// Empties the index; the rows stay.
    void Dispose() override { mIndex.clear(); }

    /// Null for an unknown id.
    virtual Row GetInfo(const std::string& id) const { return Indexed(id); }
    Row operator[](const std::string& id) const { return GetInfo(id); }
    bool Contains(const std::string& id) const { return mIndex.contains(id); }
    /// To the index alone, and only under an id that is new.
    void Add(const std::string& id, Row row) { mIndex.try_emplace(id, std::move(row)); }

    void Describe(Fields& fields) { fields.Add("InfoList", InfoList); }

private:
    Row Indexed(const std::string& id) const {
        const auto found = mIndex.find(id);
        return found == mIndex.end() ? nullptr : found->second;
    }

    std::unordered_map<std::string, Row> mIndex;
};

/// A table indexed by one field of its rows. The first row of a key wins.
template <class T, std::string T::* Key = &T::Id>
class IndexedTable : public DataInfoBase<T> {
public:
    void Init() override {
        this->Dispose();
        for (const auto& row : this->InfoList)
            this->Add((*row).*Key, row);
    }
};

/// The tables of a model folder. Each lies in the file of its name and `Extension`.
namespace table_names {
inline constexpr const char* Extension = ".dat";
inline constexpr const char* HotPoints = "table_HotPointInfo";
inline constexpr const char* Tree = "ModelTreeStuctureInfo";
inline constexpr const char* Catalog = "ModelCatalogInfo";
inline constexpr const char* Relations = "table_ModelRealtaionInfo";
inline constexpr const char* Extensions = "table_ModelExtensionInfo";
inline constexpr const char* Links = "table_ModelInfo";
inline constexpr const char* MarkMenu = "table_ModelMarkInfo";
inline constexpr const char* MarkStyles = "table_ModelMarkTypeInfo";
inline constexpr const char* Animations = "table_Animation";
} // namespace table_names

} // namespace soma
