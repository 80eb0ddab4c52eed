#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"

namespace soma {

/// One capture. Its two files are JPEG without an extension, and their paths are absolute.
struct ThumbInfo {
    std::string ID;
    std::string Name;
    std::string Time;
    std::string ThumbPath;
    std::string Path;

    void Describe(Fields& fields);
};

/// The index of a capture folder.
class ThumbInfoData : public Object {
public:
    /// In the order of saving.
    std::vector<ThumbInfo> ScreenShotInfoList;

    /// From the text of an index file, into what this holds; a blank text is an empty index.
    Result<> Read(std::string_view text);
    void Add(ThumbInfo info) { ScreenShotInfoList.push_back(std::move(info)); }
    virtual void Remove(std::string_view id);
    /// Null, and -1, for an id that is not there.
    ThumbInfo* GetInfo(std::string_view id);
    int GetIndex(std::string_view id) const;

    void Describe(Fields& fields) override;
};

/// A saved view of a model. The lists of parts are their indices, joined by ",".
struct ViewData {
    std::string modelID;
    float CamPosX = 0, CamPosY = 0, CamPosZ = 0;
    float CamDistance = 0;
    float CamAngleX = 0, CamAngleY = 0;
    std::string ShowObjects, HideObjects, SelectObjects;

    void Describe(Fields& fields);
    bool operator==(const ViewData&) const = default;
};

/// An index whose captures each stand for a view. The two lists pair by position.
class ModelViewData : public ThumbInfoData {
public:
    std::vector<ViewData> ViewDataList;

    /// The capture's view goes with it.
    void Remove(std::string_view id) override;
    void AddViewData(ViewData view) { ViewDataList.push_back(std::move(view)); }
    void RemoveViewData(const ViewData& view);
    /// A position outside the list is ignored.
    void RemoveViewData(int index);

    void Describe(Fields& fields) override;
};

} // namespace soma
