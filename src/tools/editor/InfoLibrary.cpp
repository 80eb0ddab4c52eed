/*
 * Ties the entries in the shared view model to one file on disk. Importing replaces the entries,
 * while a first read puts the file's entries before those already there; both end in Take, which
 * sets mFile. An empty mFile means that nothing has been read or written yet, so Add and Save go
 * through ReadIfNew first.
 */
#include "tools/editor/InfoLibrary.h"

#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "resources/files/FileUtil.h"
#include "tools/editor/ModelToolEditorMgr.h"

namespace soma {

namespace {

/// The other tables are lists too, so the rows have to be entries.
bool IsLibrary(const Json& json) {
    const Json* list = json.Find("InfoList");
    const auto* rows = list ? list->As<Json::Array>() : nullptr;
    // An empty list passes, but a single row without Content refuses the file.
    return rows && std::ranges::all_of(*rows, [](const Json& row) { return row.Find("Content") != nullptr; });
}

Result<std::vector<InfoEntry>> ReadEntries(const std::string& path) {
    const auto text = FileUtilExtensions::ReadFileNoCompress(path);
    if (!text)
        return Fail(text);
    const auto json = Json::Parse(*text);
    ModelExtensionInfoList table;
    if (!json || !IsLibrary(*json) || !Fields(table).Read(*json))
        return Fail("{} 不是有效的信息库文件", path);
    return table.InfoList;
}

} // namespace

std::string InfoLibrary::Path() const {
    if (!mFile.empty())
        return mFile;
    if (std::string imported = Preferences::GetString(PathKey); !imported.empty())
        return imported;
    // A model in D:/models/heart gives D:/models/table_ModelListInfo.dat.
    const std::string& model = ViewModelBinder::Add<anatomy::AnatomyViewModel>().LoadModelPath;
    return model.empty() ? "" : paths::Join(paths::Parent(paths::Normalize(model)), FileName);
}

Result<> InfoLibrary::Open() {
    if (mTool->ModelListInfos.Count() > 0)
        return {};
    // With mFile set, Path would keep to the old file and ReadIfNew would read nothing.
    mFile.clear();
    return ReadIfNew();
}

Result<> InfoLibrary::Import(const std::string& path) {
    const std::string file = paths::Normalize(path);
    Log::Info("{}", file);
    const auto entries = ReadEntries(file);
    if (!entries)
        return Fail(entries);
    std::ignore = Preferences::Set(PathKey, file);
    Take(file, *entries);
    return {};
}

void InfoLibrary::Add(InfoEntry entry) {
    // After a failure mFile stays empty, so Save tries the read again and stops if that fails too.
    if (const Result<> read = ReadIfNew(); !read)
        Log::Error("{}", read.error());
    mTool->ModelListInfos.Add(std::move(entry));
}

Result<std::string> InfoLibrary::Save() {
    if (mTool->ModelListInfos.Count() == 0)
        return "";
    if (Path().empty())
        return Fail("请先载入模型或导入信息库");
    if (const Result<> read = ReadIfNew(); !read)
        return Fail(read);
    const auto saved = ModelToolEditorMgr::SaveOpenData<ModelExtensionInfoList>(Path(), *mTool->ModelListInfos.Value());
    // From here on ReadIfNew skips the file; otherwise a newly created one would be read back and
    // its entries doubled.
    if (saved)
        mFile = *saved;
    return saved;
}

Result<> InfoLibrary::ReadIfNew() {
    const std::string path = Path();
    if (!mFile.empty() || !Files::IsFile(path))
        return {};
    auto entries = ReadEntries(path);
    if (!entries)
        return Fail(entries);
    // A file with A and B and a library with C give A, B, C; repeated ids are kept.
    entries->insert(entries->end(), mTool->ModelListInfos.begin(), mTool->ModelListInfos.end());
    Take(path, *std::move(entries));
    return {};
}

void InfoLibrary::Take(const std::string& path, std::vector<InfoEntry> entries) {
    mFile = path;
    mTool->ModelListInfos.SetValue(std::make_shared<std::vector<InfoEntry>>(std::move(entries)));
}

} // namespace soma
