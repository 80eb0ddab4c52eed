/*
 * Opens a model folder in a fixed order: catalog, record, bundle, tables. Without a catalog
 * nothing more is read, while a missing record or a failed bundle still lets the tables load,
 * though the caller then gets null. `mRecords` remembers the record of a folder whose bundle has
 * loaded, so that `Keep` can drop a bundle which the folder no longer names and `Unload` can find
 * the one to remove.
 */
#include "anatomy/loading/ModelLoader.h"

#include "engine/core/Strings.h"
#include "engine/core/Threads.h"
#include "engine/io/FileSet.h"
#include "engine/io/Paths.h"
#include "framework/binding/ViewModelBinder.h"
#include "framework/services/SimpleContext.h"
#include "resources/loaders/BundleResManager.h"
#include "resources/tables/DataManager.h"
#include "resources/tables/HotPointInfo.h"
#include "resources/tables/MarkStyleData.h"
#include "resources/tables/ModelCatalog.h"
#include "resources/tables/ModelRealtaionInfo.h"
#include "resources/tables/ModelTreeStuctureInfo.h"
#include "resources/tables/TreeMenuData.h"

namespace soma::anatomy {

ModelLoader::ModelLoader()
    : mFileOperation(SimpleContext::Get<IFileOperation>()),
      mResLoad(SimpleContext::Get<IResLoad>()),
      mViewModel(ViewModelBinder::Add<AnatomyViewModel>()) {
    mFileOperation->SetRootPath("");
}

Routine ModelLoader::LoadAsyn(std::string path, Action<float> progress, RecordAction result) {
    const LoadingScope loading;
    // One spelling for all that follows: `lib\m1\` becomes `lib/m1/`, so that a file name can be
    // appended directly.
    const std::string folder = paths::AsFolder(paths::WithoutTrailingSeparators(strings::Replace(path, "\\", "/")));
    const std::string recordPath = folder + BundleInfoData::FileName;
    LogOpening(folder);

    // A folder that the catalog refused has been reported, and its record is not asked for.
    bool hasCatalog = false;
    std::optional<std::string> text;
    if (paths::IsRemote(folder)) {
        hasCatalog = co_await BundleResManager::Instance().LoadAsynResource(folder);
        if (hasCatalog)
            text = co_await mFileOperation->Read(recordPath, Presence::Optional);
    } else {
        // A save that a process left half done there is finished before anything is read.
        FileSet::Recover(folder);
        hasCatalog = BundleResManager::Instance().LoadResource(folder);
        if (hasCatalog)
            text = mFileOperation->ReadFile(recordPath, Presence::Optional);
    }
    // A record that is absent reads as "", which `ParseRecord` logs and turns into null. The view
    // model gets that null too, so it does not go on holding the record of an earlier folder.
    const auto record = hasCatalog ? ParseRecord(text.value_or(""), recordPath) : nullptr;
    mViewModel->BundelInfoDataConfig.SetValue(record);
    if (!hasCatalog)
        co_return result(nullptr);
    const bool isLoaded = co_await LoadContent(folder, record, progress);
    result(isLoaded ? record : nullptr);
}

Task<bool> ModelLoader::LoadContent(std::string folder, std::shared_ptr<BundleInfoData> record,
                                    Action<float> progress) {
    // Without a record the bundle is skipped. The tables are loaded in either case, but their
    // outcome does not enter the result.
    const bool isLoaded = record && co_await LoadBundle(record->BundlePath, progress);
    if (isLoaded)
        Keep(paths::Normalize(folder), record);
    co_await LoadDataAsyn(folder);
    co_return isLoaded;
}

void ModelLoader::Keep(const std::string& folder, std::shared_ptr<BundleInfoData> record) {
    // Taken before the record is moved into the map. Paths are compared in lower case because that
    // is how bundles are loaded and removed.
    const std::string bundle = strings::Lower(record->BundlePath);
    const auto before = std::exchange(mRecords[folder], std::move(record));
    if (!before || strings::Lower(before->BundlePath) == bundle)
        return;
    // The folder now names another bundle; the one before goes, unless another folder still names it.
    const std::string old = strings::Lower(before->BundlePath);
    // The map already holds the new record here, so this folder no longer counts for its old
    // bundle. If `a` changes from `x` to `y` while `b` names `x`, the bundle `x` stays; without
    // `b` it is removed.
    const bool isShared = std::ranges::any_of(
        mRecords, [&old](const auto& loaded) { return strings::Lower(loaded.second->BundlePath) == old; });
    if (!isShared && !old.empty())
        mResLoad->RemoveAssetBundle(old);
}

// Works from the record kept at loading, under the same normalized key. A folder that was not
// kept, such as one whose bundle failed, is logged and leaves the view model as it is.
void ModelLoader::Unload(const std::string& bundleID) {
    const std::string folder = paths::Normalize(bundleID);
    const std::string id = paths::FileName(folder);
    const auto found = mRecords.find(folder);
    if (found == mRecords.end())
        return Log::Info("卸载失败 ,ID :{}", id);
    const auto record = mRecords.extract(found).mapped();
    mViewModel->Clear();
    if (!record->BundlePath.empty())
        mResLoad->RemoveAssetBundle(strings::Lower(record->BundlePath));
    LogUnloaded(id, *record);
}

/// Side by side, so that a server that keeps them waiting costs one silence and not one for each.
Routine ModelLoader::LoadDataAsyn(std::string folder) {
    using namespace table_names;
    // Comes before the wait below, so that a table which this folder lacks does not keep the rows
    // of the last one.
    ForgetTables();
    using Tables = DataManager;
    std::vector<Tables::Table> tables = {
        Tables::TableOf<ModelHotPointList>(HotPoints),       Tables::TableOf<ModelTreeStuctureInfo>(Tree),
        Tables::TableOf<ModelCatalogInfo>(Catalog),          Tables::TableOf<ModelRealtaionInfoList>(Relations),
        Tables::TableOf<ModelExtensionInfoList>(Extensions), Tables::TableOf<ModelExtensionInfoList>(Links),
        Tables::TableOf<TreeMenuDataList>(MarkMenu),         Tables::TableOf<MarkStyleDataList>(MarkStyles),
    };
    co_await DataManager::Instance().LoadAsynData(std::move(folder), std::move(tables));
}

void ModelLoader::ForgetTables() {
    DataManager::Instance().Clear();
}

void ModelLoader::LogOpening(const std::string& folder) const {
    Log::Info("_assetPath....{}", folder);
}

void ModelLoader::LogUnloaded(const std::string& id, const BundleInfoData&) const {
    Log::Info("现在卸载{}成功！", id);
}

std::shared_ptr<BundleInfoData> ModelLoader::ParseRecord(const std::string& text, const std::string& path) {
    if (text.empty()) {
        Log::Error("配置文件为空或加载配置文件出错，请检查配置文件是否存在！{}", path);
        return nullptr;
    }
    auto record = FromJson<BundleInfoData>(text);
    if (!record) {
        Log::Error("配置文件解析出错！请检查配置文件格式是否正确！{}: {}", path, record.error());
        return nullptr;
    }
    return std::make_shared<BundleInfoData>(*std::move(record));
}

Task<bool> ModelLoader::LoadBundle(std::string bundlePath, Action<float> progress) {
    if (bundlePath.empty())
        co_return true;
    bool isLoaded = false;
    // Success is known from the callback alone: if the loader finishes without raising it, the
    // flag stays false. The reference holds because this coroutine's frame waits for the load.
    co_await mResLoad->LoadAssetBundle(strings::Lower(bundlePath), progress, [&isLoaded] { isLoaded = true; });
    co_return isLoaded;
}

} // namespace soma::anatomy
