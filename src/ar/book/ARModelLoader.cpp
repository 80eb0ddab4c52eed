/*
 * Queues folder loads so that one runs at a time, and refuses to load content without a record.
 * The loading itself stays with the base class, which takes from here the tables to drop and the
 * lines to log.
 */
#include "ar/book/ARModelLoader.h"

#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "resources/tables/DataManager.h"

namespace soma::anatomy {

Routine ARModelLoader::LoadAsyn(std::string path, Action<float> progress, RecordAction result) {
    co_await Until{[this] { return mTurn.expired(); }};
    // The coroutine owns this object and `mTurn` only watches it, so the turn is freed however the
    // load ends. Nothing is awaited between the wait and this claim; otherwise two waiting loads
    // could both go on.
    const auto turn = std::make_shared<Object>();
    mTurn = turn;
    co_await ModelLoader::LoadAsyn(std::move(path), std::move(progress), std::move(result));
}

Task<bool> ARModelLoader::LoadContent(std::string folder, std::shared_ptr<BundleInfoData> record,
                                      Action<float> progress) {
    if (!record)
        co_return false;
    co_return co_await ModelLoader::LoadContent(std::move(folder), std::move(record), std::move(progress));
}

/// A table that the store replaced would be disposed, while a model that is still shown goes on using it.
void ARModelLoader::ForgetTables() {
    using namespace table_names;
    for (const auto& name : {HotPoints, Tree, Catalog, Relations, Extensions, Links, MarkMenu, MarkStyles})
        DataManager::Instance().Remove(name);
}

void ARModelLoader::LogOpening(const std::string& folder) const {
    Log::Info("_bundleID :{}", paths::FileName(paths::WithoutTrailingSeparators(folder)));
    Log::Info("AR_assetPath....{}", folder);
}

void ARModelLoader::LogUnloaded(const std::string&, const BundleInfoData& record) const {
    Log::Info("现在卸载{}成功！", record.BundlePath);
}

} // namespace soma::anatomy
