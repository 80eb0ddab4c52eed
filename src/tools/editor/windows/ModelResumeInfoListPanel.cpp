/*
 * Offers entries and attaches the clicked one to the shown part. ListEntries rebuilds mEntries
 * when the library changes or the panel opens, and the rows are filled from that copy. A click
 * leads to AddInfoEvent, which does not touch the panel: it publishes a changed record, and the
 * inspector, listening to that value, stores and shows it.
 */
#include "tools/editor/windows/ModelResumeInfoListPanel.h"

#include <set>

#include "ui/UIEventCode.h"

namespace soma {

namespace {

std::string CaptionOf(const std::string& type) {
    static const std::map<std::string, std::string> captions{
        {"WORD", "文字简介"}, {"VIDEO", "视频链接"}, {"MODEL", "模型链接"}, {"PICTURE", "图片链接"}};
    const auto found = captions.find(type);
    return found == captions.end() ? "" : found->second;
}

} // namespace

void ModelResumeInfoListPanel::InitView() {
    AnatomyModelToolUIBase::InitView();
    mRows.Attach(
        Child("Scroll View"), "Item", [this] { return static_cast<int>(mEntries.size()); },
        std::bind_front(&ModelResumeInfoListPanel::FillRow, this));

    const auto listOn = [this](auto&... events) { (events.Add(this, &ModelResumeInfoListPanel::ListEntries), ...); };
    auto& library = mTool->ModelListInfos;
    listOn(library.OnValueChanged, library.OnAdd, library.OnRemove, library.OnUpdate,
           mTool->ModelExtensionInfos.OnValueChanged);
    // Added after ListEntries on the same event, because it counts on the new entry being listed:
    // with five entries it reveals row 4.
    library.OnAdd.Add(this, [this] { mRows.Reveal(static_cast<int>(mEntries.size()) - 1); });

    CloseOn("Button_close");
    OnClick("Button_数据管理", [this] {
        HideSelf();
        ShowWindow("ModelToolDataMgrWindow");
    });
    OnClick("Button_添加数据", [] { ShowWindow("ModelToolInfoAddWindow"); });
}

void ModelResumeInfoListPanel::ShowView(const Action<>& action) {
    AnatomyModelToolUIBase::ShowView(action);
    ListEntries();
}

void ModelResumeInfoListPanel::ListEntries() {
    mEntries.clear();
    std::set<std::string> listed;
    for (const InfoEntry& entry :
         mTool->ModelListInfos.Count() > 0 ? mTool->ModelListInfos : mTool->ModelExtensionInfos)
        if (listed.insert(entry->Id).second)
            mEntries.push_back(entry);
    mRows.Invalidate();
}

void ModelResumeInfoListPanel::FillRow(SceneObject& row, int index) {
    const InfoEntry entry = mEntries[index];
    row.SetName("Entry_" + entry->Id);
    SetTextIn(row, "Text_NameCN", entry->NameCN);
    SetTextIn(row, "Text_Style", CaptionOf(entry->Type));
    row.Get<Button>()->OnClick = {this, [this, entry] { AddInfoEvent(entry); }};
}

void ModelResumeInfoListPanel::AddInfoEvent(InfoEntry entry) {
    const RelationRecord shown = mTool->CurrentSelectModelRealtaionInfo.Value();
    if (!shown)
        return;
    // A copy, because publishing another object is what makes the inspector take up the change and
    // pass it on to the selection.
    const auto record = std::make_shared<ModelRealtaionInfo>(*shown);
    if (IsSummary(*entry))
        record->ResumeId = entry->Id;
    else if (IndexIn(record->ReleationIds, entry->Id) < 0)
        record->ReleationIds.push_back(entry->Id);
    // Before the record is published: the inspector then looks the entry up by id among the
    // model's entries, and would show blank texts if it were missing.
    mTool->ModelExtensionInfos.Add(std::move(entry));
    mTool->CurrentSelectModelRealtaionInfo.SetValue(record);
}

} // namespace soma
