#pragma once

#include "display/viewer/ModelData.h"
#include "engine/core/Log.h"
#include "resources/files/FileUtil.h"

#include <map>
#include <optional>

namespace soma {

/// The records of the shown model.
class ModelDataHandle {
public:
    /// From a file of the registered file operation. One that is there and does not parse is logged.
    template <Record T>
    static std::optional<T> GetData(const std::string& path, Presence presence = Presence::Required) {
        const std::string text = ReadText(path, presence);
        if (text.empty())
            return std::nullopt;
        auto record = FromJson<T>(text);
        if (record)
            return std::move(*record);
        Log::Error("{}: {}", path, record.error());
        return std::nullopt;
    }

    /// Replaces the part tree, and so forgets the parts of the last.
    const ModelData* ReadModelData(const std::string& path);
    const ModelData* GetModelData() const { return mModelData ? &*mModelData : nullptr; }
    /// `data` lies in the part tree. Of two records with one id, or one index, the first holds.
    void RegistModelData(const std::string& id, const ModelData& data);
    void RemoveModelData(const std::string& id);
    const ModelData* GetModelData(const std::string& id) const;
    const ModelData* GetModelDataByIndex(const std::string& index) const;
    std::optional<std::string> GetIDByIndex(const std::string& index) const;

    const ModelInfoData* ReadModelDetailData(const std::string& path);
    const ModelInfoData* ModelDetailData() const { return mModelDetailData ? &*mModelDetailData : nullptr; }
    const ModelInfo* GetModelDetailInfoData(const std::string& id) const;
    // These warn of an unknown id.
    std::string GetModelDetailInfoName(const std::string& id) const { return DetailOrWarn(id).Name; }
    std::string GetModelDetailInfo(const std::string& id) const { return DetailOrWarn(id).Info; }

    /// The details stay.
    void Clear();

private:
    static std::string ReadText(const std::string& path, Presence presence);
    ModelInfo DetailOrWarn(const std::string& id) const;

    std::optional<ModelData> mModelData;
    std::map<std::string, const ModelData*> mById, mByIndex;
    std::optional<ModelInfoData> mModelDetailData;
    std::map<std::string, const ModelInfo*> mDetails;
};

} // namespace soma
