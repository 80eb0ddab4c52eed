#include "anatomy/loading/ModelLoader.h"

#include "engine/core/Strings.h"
#include "engine/core/Threads.h"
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
    const std::string folder = paths::AsFolder(paths::WithoutTrailingSeparators(strings::Replace(path, "\\", "/")));
    const std::string recordPath = folder + BundleInfoData::FileName;
    LogOpening(folder);

    bool hasCatalog = false;
    std::optional<std::string> text;
    if (paths::IsRemote(folder)) {
        hasCatalog = co_await BundleResManager::Instance().LoadAsynResource(folder);
        if (hasCatalog)
            text = co_await mFileOperation->Read(recordPath);
    } else {
        hasCatalog = BundleResManager::Instance().LoadResource(folder);
        text = mFileOperation->ReadFile(recordPath);
    }
    const auto record = ParseRecord(text, recordPath);
    mViewModel->BundelInfoDataConfig.SetValue(record);
    if (!hasCatalog)
        co_return result(nullptr);
    const bool isLoaded = co_await LoadContent(folder, record, progress);
    result(isLoaded ? record : nullptr);
}

Task<bool> ModelLoader::LoadContent(std::string folder, std::shared_ptr<BundleInfoData> record,
                                    Action<float> progress) {
    const bool isLoaded = record && co_await LoadBundle(record->BundlePath, progress);
    if (isLoaded)
        mRecords[paths::Normalize(folder)] = record;
    co_await LoadDataAsyn(folder);
    co_return isLoaded;
}

void ModelLoader::Unload(const std::string& bundleID) {
    const std::string folder = paths::Normalize(bundleID);
    const std::string id = paths::FileName(folder);
    auto found = mRecords.find(folder);
    if (found == mRecords.end())
        found = std::ranges::find(mRecords, id, [](const auto& loaded) { return paths::FileName(loaded.first); });
    if (found == mRecords.end())
        return Log::Info("卸载失败 ,ID :{}", id);
    const auto record = mRecords.extract(found).mapped();
    mViewModel->Clear();
    mResLoad->RemoveAssetBundle(strings::Lower(record->BundlePath));
    LogUnloaded(id, *record);
}

Routine ModelLoader::LoadDataAsyn(std::string folder) {
    const Handle<DataManager> store = DataManager::Instance();
    ForgetTables();
    co_await store->LoadAsynData<ModelHotPointList>(folder, table_names::HotPoints);
    co_await store->LoadAsynData<ModelTreeStuctureInfo>(folder, table_names::Tree);
    co_await store->LoadAsynData<ModelCatalogInfo>(folder, table_names::Catalog);
    co_await store->LoadAsynData<ModelRealtaionInfoList>(folder, table_names::Relations);
    co_await store->LoadAsynData<ModelExtensionInfoList>(folder, table_names::Extensions);
    co_await store->LoadAsynData<ModelExtensionInfoList>(folder, table_names::Links);
    co_await store->LoadAsynData<TreeMenuDataList>(folder, table_names::MarkMenu);
    co_await store->LoadAsynData<MarkStyleDataList>(folder, table_names::MarkStyles);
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

std::shared_ptr<BundleInfoData> ModelLoader::ParseRecord(const std::optional<std::string>& text,
                                                         const std::string& path) {
    if (!text || text->empty())
        Log::Error("配置文件为空或加载配置文件出错，请检查配置文件是否存在！{}", path);
    else if (const auto record = FromJson<BundleInfoData>(*text))
        return std::make_shared<BundleInfoData>(*record);
    Log::Error("配置文件解析出错！请检查配置文件格式是否正确！");
    return nullptr;
}

Task<bool> ModelLoader::LoadBundle(std::string bundlePath, Action<float> progress) {
    bool isLoaded = bundlePath.empty();
    co_await mResLoad->LoadAssetBundle(strings::Lower(bundlePath), progress, [&isLoaded] { isLoaded = true; });
    co_return isLoaded;
}

} // namespace soma::anatomy
