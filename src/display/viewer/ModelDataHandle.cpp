/*
 * Keeps the parsed records of one model and finds them by id or by index. The maps hold pointers
 * into the records that mModelData and mModelDetailData own, so a map is emptied before its record
 * is replaced. ReadModelData stores only the part tree, whose parts can be found once
 * RegistModelData has entered them, while ReadModelDetailData fills its own map at once. Lookups
 * give null for an unknown key.
 */
#include "display/viewer/ModelDataHandle.h"

#include "engine/core/Strings.h"
#include "framework/services/SimpleContext.h"
#include "resources/files/IFileOperation.h"

namespace soma {

namespace {

template <class T>
const T* Lookup(const std::map<std::string, const T*>& table, const std::string& key) {
    const auto found = table.find(key);
    return found == table.end() ? nullptr : found->second;
}

} // namespace

std::string ModelDataHandle::ReadText(const std::string& path, Presence presence) {
    // GetData takes empty text as no record, so an empty path ends there without a read and
    // without an error from here.
    if (path.empty())
        return {};
    return std::string(
        strings::Trim(Handle(SimpleContext::Get<IFileOperation>())->ReadFile(path, presence).value_or("")));
}

const ModelData* ModelDataHandle::ReadModelData(const std::string& path) {
    Clear();
    mModelData = GetData<ModelData>(path);
    return GetModelData();
}

void ModelDataHandle::RegistModelData(const std::string& id, const ModelData& data) {
    // A repeated id returns before the index is looked at, so the second record cannot be found by
    // its index either.
    if (!mById.emplace(id, &data).second)
        return Log::Error("模型数据ID重复{}", id);
    // A record without an index stays reachable by id, and so does one whose index is taken.
    if (!data.Index.empty() && !mByIndex.emplace(data.Index, &data).second)
        Log::Error("{}: the index {} is taken", id, data.Index);
}

void ModelDataHandle::RemoveModelData(const std::string& id) {
    if (mById.erase(id) == 0)
        Log::Error("模型数据ID不存在{}", id);
}

const ModelData* ModelDataHandle::GetModelData(const std::string& id) const {
    return Lookup(mById, id);
}

const ModelData* ModelDataHandle::GetModelDataByIndex(const std::string& index) const {
    return Lookup(mByIndex, index);
}

std::optional<std::string> ModelDataHandle::GetIDByIndex(const std::string& index) const {
    const ModelData* data = GetModelDataByIndex(index);
    return data ? std::optional(data->ID) : std::nullopt;
}

const ModelInfoData* ModelDataHandle::ReadModelDetailData(const std::string& path) {
    mDetails.clear();
    mModelDetailData = GetData<ModelInfoData>(path);
    if (mModelDetailData)
        for (const ModelInfo& info : mModelDetailData->ModelInfoList)
            if (!mDetails.emplace(info.ID, &info).second)
                Log::Error("模型详细中包含同样的ID：{}", info.ID);
    return ModelDetailData();
}

const ModelInfo* ModelDataHandle::GetModelDetailInfoData(const std::string& id) const {
    return Lookup(mDetails, id);
}

ModelInfo ModelDataHandle::DetailOrWarn(const std::string& id) const {
    // The result is a copy; an unknown id gives an empty record, hence an empty name or info text.
    if (const ModelInfo* info = GetModelDetailInfoData(id))
        return *info;
    Log::Warning("查找详细信息不存在该ID：{}", id);
    return {};
}

void ModelDataHandle::Clear() {
    mById.clear();
    mByIndex.clear();
    mModelData.reset();
}

} // namespace soma
