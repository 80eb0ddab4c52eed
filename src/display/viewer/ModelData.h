#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace soma {

/// "ModeBasicInfo.json". The paths are relative to the model's folder.
struct ModelPathInfo {
    std::string ModelID;
    std::string ModeRootName;
    std::string ModelInfoPath;
    /// Not a path in the folder, but the name of the bundle and the prefix of its templates' ids.
    std::string ModelAssetPath;
    std::string ModelDetailInfoPath;
    std::string ModelSignInfoPath;

    void Describe(Fields& fields);
};

/// A node of the part tree. The file holds one, the model itself.
struct ModelData {
    /// Also the name of the part's template.
    std::string ID;
    /// Unique in the model. Saved views list parts by it.
    std::string Index;
    std::string Name;
    std::vector<ModelData> ChildData;

    ModelData& AddChild(ModelData child) {
        ChildData.push_back(std::move(child));
        return *this;
    }
    void Describe(Fields& fields);
};

/// The details of a part or a sign label.
struct ModelInfo {
    std::string Name;
    std::string ID;
    std::string EnName;
    /// A clip's id.
    std::string EnAudio;
    std::string Video;
    std::vector<std::string> Images;
    std::string Info;

    void Describe(Fields& fields);
};

struct ModelInfoData {
    std::vector<ModelInfo> ModelInfoList;

    void Describe(Fields& fields) { fields.Add("ModelInfoList", ModelInfoList); }
};

struct ShowObjectData {
    static constexpr const char* ModeBasicInfoPath = "ModeBasicInfo.json";
    static inline std::string CurrentModelID;
};

// Content may carry the classes below. The viewer does not read them.

class ModelBaseInfo : public Asset, public ModelPathInfo {
public:
    void Describe(Fields& fields) override { ModelPathInfo::Describe(fields); }
};

class ModelInfoDataScript : public Asset, public ModelInfoData {
public:
    void Describe(Fields& fields) override { ModelInfoData::Describe(fields); }
};

class ModelCatalogMono : public Component {
public:
    std::string Name;

    void Describe(Fields& fields) override { fields.Add("Name", Name); }
};

class ModelInfoMono : public Component {
public:
    std::string ID;

    void Describe(Fields& fields) override { fields.Add("ID", ID); }
};

} // namespace soma
