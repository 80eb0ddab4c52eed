// A model folder's table, read and indexed as the data manager does. The first byte of an input picks the kind of
// table, and the rest is the file.

#include "fuzz/Fuzz.h"
#include "resources/tables/AnimationInfo.h"
#include "resources/tables/DataManager.h"
#include "resources/tables/ExamineResInfo.h"
#include "resources/tables/HotPointInfo.h"
#include "resources/tables/MarkStyleData.h"
#include "resources/tables/ModelCatalog.h"
#include "resources/tables/ModelExtensionInfo.h"
#include "resources/tables/ModelRealtaionInfo.h"
#include "resources/tables/ModelTreeStuctureInfo.h"
#include "resources/tables/TreeMenuData.h"

namespace soma::fuzz {
namespace {

template <class... T>
struct Kinds {
    static constexpr std::size_t Count = sizeof...(T);

    static DataManager::Parsed Parse(std::size_t kind, std::string_view text) {
        using Parser = DataManager::Parsed (*)(std::string_view);
        constexpr Parser parsers[] = {&DataManager::Parse<T>...};
        return parsers[kind % Count](text);
    }

    /// A table of each kind with one row as the editor writes it.
    static std::vector<Bytes> Written() {
        std::vector<Bytes> files;
        (files.push_back(WithKind(files.size(), ToJson(OneRow<T>()))), ...);
        return files;
    }

    template <class Table>
    static Table OneRow() {
        Table table;
        if constexpr (requires { table.InfoList; })
            table.InfoList.push_back(std::make_shared<typename Table::Row::element_type>());
        else
            table.Add(std::make_shared<Table>());
        return table;
    }

    static Bytes WithKind(std::size_t kind, std::string_view text) {
        Bytes file{static_cast<std::uint8_t>(kind)};
        file.insert(file.end(), text.begin(), text.end());
        return file;
    }
};

using Tables =
    Kinds<ModelHotPointList, ModelTreeStuctureInfo, ModelCatalogInfo, ModelRealtaionInfoList, ModelExtensionInfoList,
          anatomy::TreeMenuDataList, MarkStyleDataList, AnimationListInfo, ExamineResInfoList>;

} // namespace

std::vector<Bytes> Seeds() {
    return Tables::Written();
}

void Run(ByteView input) {
    if (input.empty())
        return;
    const auto table = Tables::Parse(input[0], AsText(input.subspan(1)));
    if (!table || !*table)
        return;
    (*table)->Init();
    std::ignore = (*table)->Get("");
    (*table)->Dispose();
}

} // namespace soma::fuzz
