/*
 * Keeps the index of a capture folder and names its fields for reading from JSON. Look-ups and
 * removals by ID rest on `GetIndex`, a linear search in which the first match wins.
 * `ModelViewData` adds a second list that pairs with the first by position, so removing a capture
 * must erase the same index from both.
 */
#include "media/captures/ThumbInfoData.h"

#include <algorithm>

#include "engine/core/Strings.h"

namespace soma {

void ThumbInfo::Describe(Fields& fields) {
    // These strings are the names the members go by in stored data, so changing one cuts the
    // member off from indexes already written.
    fields.Add("ID", ID);
    fields.Add("Name", Name);
    fields.Add("Time", Time);
    fields.Add("ThumbPath", ThumbPath);
    fields.Add("Path", Path);
}

Result<> ThumbInfoData::Read(std::string_view text) {
    // A blank text succeeds before the parser sees it, and leaves the list as it was.
    if (strings::Trim(text).empty())
        return {};
    const auto json = Json::Parse(text);
    return json ? Fields(*this).Read(*json) : Fail(json);
}

void ThumbInfoData::Remove(std::string_view id) {
    if (const int index = GetIndex(id); index >= 0)
        ScreenShotInfoList.erase(ScreenShotInfoList.begin() + index);
}

ThumbInfo* ThumbInfoData::GetInfo(std::string_view id) {
    const int index = GetIndex(id);
    // This points into the vector, so adding or removing a capture can leave it dangling. Use it
    // at once and don't keep it.
    return index < 0 ? nullptr : &ScreenShotInfoList[index];
}

int ThumbInfoData::GetIndex(std::string_view id) const {
    const auto found = std::ranges::find(ScreenShotInfoList, id, &ThumbInfo::ID);
    return found == ScreenShotInfoList.end() ? -1 : static_cast<int>(found - ScreenShotInfoList.begin());
}

void ThumbInfoData::Describe(Fields& fields) {
    fields.Add("ScreenShotInfoList", ScreenShotInfoList);
}

void ViewData::Describe(Fields& fields) {
    fields.Add("modelID", modelID);
    fields.Add("CamPosX", CamPosX);
    fields.Add("CamPosY", CamPosY);
    fields.Add("CamPosZ", CamPosZ);
    fields.Add("CamDistance", CamDistance);
    fields.Add("CamAngleX", CamAngleX);
    fields.Add("CamAngleY", CamAngleY);
    fields.Add("ShowObjects", ShowObjects);
    fields.Add("HideObjects", HideObjects);
    fields.Add("SelectObjects", SelectObjects);
}

void ModelViewData::Remove(std::string_view id) {
    // The view has to go first, because its index is looked up in the capture list, which the next
    // line shortens. An unknown ID gives -1, which both removals ignore.
    RemoveViewData(GetIndex(id));
    ThumbInfoData::Remove(id);
}

void ModelViewData::RemoveViewData(const ViewData& view) {
    // For a view that is not in the list the search ends at the end, so the index equals the size
    // and the range check drops it.
    RemoveViewData(static_cast<int>(std::ranges::find(ViewDataList, view) - ViewDataList.begin()));
}

void ModelViewData::RemoveViewData(int index) {
    if (index >= 0 && index < std::ssize(ViewDataList))
        ViewDataList.erase(ViewDataList.begin() + index);
}

void ModelViewData::Describe(Fields& fields) {
    ThumbInfoData::Describe(fields);
    fields.Add("ViewDataList", ViewDataList);
}

} // namespace soma
