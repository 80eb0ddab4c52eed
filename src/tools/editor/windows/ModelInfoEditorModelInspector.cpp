/*
 * Shows what is attached to a part, and applies attachments and deletions to the selected parts
 * too. A new record in CurrentSelectModelRealtaionInfo arrives in UpdatePanel, which puts it in
 * the map and copies it to the selection, while deletions go through EditSelection. Both end in
 * ShowRecord, which redraws the panel from the shown record. When the model's entries are removed
 * or replaced, DropSummary and EntryReplaced detach what no longer fits. The style and type of a
 * marker are no part of a record and are written straight into dicHotpointInfo.
 */
#include "tools/editor/windows/ModelInfoEditorModelInspector.h"

#include <set>

#include "engine/assets/Builtin.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Sprite.h"
#include "engine/core/Strings.h"
#include "ui/UIEventCode.h"
#include "ui/UIUtil.h"

namespace soma {

using namespace anatomy;

namespace {

/// Gives whether there was one.
bool EraseFirst(std::vector<std::string>& ids, const std::string& id) {
    const auto found = std::ranges::find(ids, id);
    if (found == ids.end())
        return false;
    ids.erase(found);
    return true;
}

} // namespace

void ModelInfoEditorModelInspector::InitView() {
    using Self = ModelInfoEditorModelInspector;
    AnatomyModelToolUIBase::InitView();
    mLinkTemplate = Child("ModelReleationInfoPanel");
    mStyle = Child<Dropdown>("HotPointStylePanel/Dropdown");

    mStyle->OnValueChanged.Add(this, &Self::SetStyle);
    OnToggle("Toggle_标识", [this](bool on) { SetType(ModelToolViewModel::MK, on); });
    OnToggle("Toggle_热点", [this](bool on) { SetType(ModelToolViewModel::HT, on); });
    OnClick("ModelResumInfoPanel/Image/Button_delete", &Self::DeleteResumInfo);
    for (const auto* button : {"ModelResumInfoPanel/Image/Button_editor", "Button_addResumInfo"})
        OnClick(button, [this] { ShowSideList(InfoTypEnum::RESUME); });

    mTool->InfoEditorType.AddListener(this, &Self::ShowHotpointControls);
    mTool->CurrentSelectModelRealtaionInfo.AddListener(this, &Self::UpdatePanel);
    // Records refer to entries by id alone, so a summary that leaves the model has to be cleared
    // from them here.
    mTool->ModelExtensionInfos.OnRemove.Add(this, [this](const InfoEntry& entry) { DropSummary(entry->Id); });
    mTool->ModelExtensionInfos.OnUpdate.Add(this, &Self::EntryReplaced);
    ShowRecord();
}

void ModelInfoEditorModelInspector::ShowView(const Action<>& action) {
    AnatomyModelToolUIBase::ShowView(action);
    ShowSideList(mInfoType);
}

void ModelInfoEditorModelInspector::HideView(const Action<>& action) {
    AnatomyModelToolUIBase::HideView(action);
    HideWindow("ModelResumeInfoListPanel");
    HideWindow("ModelReleationInfoListPanel");
}

// NONE matches neither list and hides both. HideView leaves mInfoType as it is, so the list that
// was open comes back with the inspector.
void ModelInfoEditorModelInspector::ShowSideList(InfoTypEnum type) {
    mInfoType = type;
    const auto setShown = [](const char* window, bool shown) { shown ? ShowWindow(window) : HideWindow(window); };
    setShown("ModelResumeInfoListPanel", type == InfoTypEnum::RESUME);
    setShown("ModelReleationInfoListPanel", type == InfoTypEnum::EXTENSION);
}

void ModelInfoEditorModelInspector::UpdatePanel() {
    Log::Info("=============更新面板=============");
    if (const RelationRecord shown = Shown()) {
        // Also when its part is no longer selected.
        mTool->ModelRealtaionInfoDictionary.Set(shown->Id, shown);
        CopyToSelection(*shown);
    }
    ShowRecord();
}

void ModelInfoEditorModelInspector::ShowRecord() {
    const RelationRecord record = Shown();
    SetText("Text_modelID", record ? record->Id : "当前选择为空");
    Child("Button_addResumInfo").SetActive(record != nullptr);
    SceneObject& summary = Child("ModelResumInfoPanel");
    summary.SetActive(record && !record->ResumeId.empty());
    // The link blocks are rebuilt from nothing on each call, and they go even when no record is
    // shown.
    UIUtil::DestroyAll(mLinkBlocks);
    ShowHotpointControls();
    if (!record)
        return;
    ShowEntry(summary, record->ResumeId);
    for (const std::string& id : record->ReleationIds)
        AddLinkBlock(id);
}

void ModelInfoEditorModelInspector::ShowEntry(SceneObject& block, const std::string& id) const {
    const InfoEntry found = GetModelExtensionInfoByID(id);
    // An id without an entry gives blank texts. The summary block is reused, so it would otherwise
    // still show the entry before.
    const ModelExtensionInfo entry = found ? *found : ModelExtensionInfo{};
    SetTextIn(block, "Text_中文名称", entry.NameCN);
    SetTextIn(block, "Text_英文名称", entry.NameEN);
    SetTextIn(block, "Text_内容类型", entry.Type);
    SetTextIn(block, "Text_内容详情", entry.Content);
}

void ModelInfoEditorModelInspector::AddLinkBlock(const std::string& id) {
    SceneObject& block = Instantiate(*mLinkTemplate, mLinkTemplate->Parent());
    block.SetName("Link_" + id);
    ShowEntry(block, id);
    // The id is captured by value, because the string passed in belongs to the record's links and
    // deleting erases it there.
    block.FindDescendant("Button_delete")->Get<Button>()->OnClick.Add(this, [this, id] { DeleteReleationInfo(id); });
    block.SetActive(true);
    mLinkBlocks.emplace_back(block);
}

InfoEntry ModelInfoEditorModelInspector::GetModelExtensionInfoByID(const std::string& id) const {
    const auto& entries = mTool->ModelExtensionInfos;
    const auto found = std::ranges::find(entries, id, &ModelExtensionInfo::Id);
    return found == entries.end() ? nullptr : *found;
}

// Gives the other selected parts the shown summary and adds the shown links to their own. With L1
// and L3 shown, a part that has L1 and L2 ends up with L1, L2, L3. The summary is taken over as it
// stands, so an empty one clears the part's own.
void ModelInfoEditorModelInspector::CopyToSelection(const ModelRealtaionInfo& shown) {
    const auto& selection = mAnatomy->CurrentSelectedModelViews;
    // A part that was clicked off the selection is still shown. Its names are its own, and belong to no other part.
    const bool namesTheSelection =
        std::ranges::any_of(selection, [&](const IModelView* view) { return view && view->ID() == shown.Id; });
    for (const IModelView* view : selection) {
        if (!view || view->ID() == shown.Id)
            continue;
        ModelRealtaionInfo record = shown;
        record.Id = view->ID();
        const RelationRecord before = mTool->ModelRealtaionInfoDictionary.Get(record.Id);
        // When the shown part is not in the selection, each selected part keeps the names it had,
        // or gets empty ones if it had no record.
        if (!namesTheSelection) {
            record.NameCN = before ? before->NameCN : "";
            record.NameEN = before ? before->NameEN : "";
        }
        // The copy came with the shown links. Going back to the part's own first keeps their order
        // and puts new ones at the end.
        record.ReleationIds = before ? before->ReleationIds : std::vector<std::string>();
        for (const std::string& link : shown.ReleationIds)
            if (IndexIn(record.ReleationIds, link) < 0)
                record.ReleationIds.push_back(link);
        Store(record);
        Log::Info("添加一条信息：{},{}", record.Id, record.ResumeId);
    }
}

void ModelInfoEditorModelInspector::DeleteResumInfo() {
    EditSelection([](ModelRealtaionInfo& record) { record.ResumeId.clear(); });
}

void ModelInfoEditorModelInspector::DeleteReleationInfo(const std::string& id) {
    EditSelection([&id](ModelRealtaionInfo& record) { EraseFirst(record.ReleationIds, id); });
}

void ModelInfoEditorModelInspector::EditSelection(const std::function<void(ModelRealtaionInfo&)>& edit) {
    // A set, because the shown part is often in the selection as well and is to be edited once.
    std::set<std::string> ids;
    if (Shown())
        ids.insert(Shown()->Id);
    for (const IModelView* view : mAnatomy->CurrentSelectedModelViews)
        if (view)
            ids.insert(view->ID());
    for (const std::string& id : ids) {
        // A part without a record has nothing to delete, and none is created for it.
        if (const RelationRecord record = mTool->ModelRealtaionInfoDictionary.Get(id)) {
            edit(*record);
            Store(*record);
        }
    }
    // Last, since it destroys the link blocks, among them perhaps the one whose button started
    // this call and holds the id being deleted.
    ShowRecord();
}

/// The map only tells of a record that is another object. The shown one is changed in place, because a new one would
/// be copied to the whole selection.
void ModelInfoEditorModelInspector::Store(const ModelRealtaionInfo& record) {
    if (Shown() && Shown()->Id == record.Id)
        *Shown() = record;
    // A fresh copy each time, so that the map sees another object and reports the update even if
    // the caller changed the stored record in place. The list panel recolours its rows on that
    // report.
    mTool->ModelRealtaionInfoDictionary.Set(record.Id, std::make_shared<ModelRealtaionInfo>(record));
}

void ModelInfoEditorModelInspector::DropSummary(const std::string& entryId) {
    for (const RelationRecord& record : mTool->ModelRealtaionInfoDictionary.Values()) {
        if (record->ResumeId != entryId)
            continue;
        record->ResumeId.clear();
        Store(*record);
        // Names are kept: no control could enter them again.
        if (record->ReleationIds.empty() && record->NameCN.empty() && record->NameEN.empty())
            mTool->ModelRealtaionInfoDictionary.Remove(record->Id);
        ShowRecord();
    }
}

// Handles an entry whose new type moves it between summary and link. It is detached from the role
// it had and not attached in the other: a former summary is cleared from the records but does not
// join their links.
void ModelInfoEditorModelInspector::EntryReplaced(const InfoEntry& before, const InfoEntry& after) {
    if (IsSummary(*before) && !IsSummary(*after)) {
        Log::Info("更新了信息==================");
        DropSummary(after->Id);
    } else if (!IsSummary(*before) && IsSummary(*after)) {
        for (const RelationRecord& record : mTool->ModelRealtaionInfoDictionary.Values())
            if (EraseFirst(record->ReleationIds, after->Id))
                Store(*record);
    }
    // Needed even when the role is the same, because the texts of a shown entry may have changed.
    ShowRecord();
}

// The pointer leads into the map itself, so writing through it changes the stored marker. Look it
// up again for each use instead of keeping it.
HotPointInfo* ModelInfoEditorModelInspector::ShownHotpoint() const {
    auto& hotpoints = mTool->dicHotpointInfo;
    const auto found = Shown() ? hotpoints.find(Shown()->Id) : hotpoints.end();
    return found == hotpoints.end() ? nullptr : &found->second;
}

void ModelInfoEditorModelInspector::ShowHotpointControls() {
    const HotPointInfo* hotpoint = ShownHotpoint();
    for (const auto* name : {"HotPointStylePanel", "HotPointType"}) {
        SceneObject& panel = Child(name);
        // Visibility depends on the editor type, but input depends on the marker: with a part
        // shown, the controls can be visible and still disabled.
        panel.SetActive(Shown() && mTool->InfoEditorType.Value() == 1);
        for (Control* control : panel.GetAllInChildren<Control>())
            control->SetInteractable(hotpoint != nullptr);
    }

    // An empty or unreadable style counts as -1, and so does one past the options. With four
    // options, "2" selects index 2 and loads h_2, while "7" selects nothing and clears the icon.
    const int style = hotpoint ? strings::Parse<int>(hotpoint->Style).value_or(-1) : -1;
    // Set silently, because SetStyle listens to this dropdown, writes the style and calls this
    // method again.
    mStyle->SetValueSilently(style < std::ssize(mStyle->Options()) ? style : -1);
    Image& icon = Child<Image>("StyleIcon");
    icon.sprite = mStyle->Value() < 0 ? nullptr : Builtin::Load<Sprite>(fmt::format("HotpointStyle/h_{}", style));
    icon.color = icon.sprite ? mTool->MColorCache.GetColor(style) : colors::Clear;

    // A marker without a type yet is shown as MK, but nothing is written to it until a toggle is
    // used.
    const bool isMark = !hotpoint || hotpoint->Type.empty() || hotpoint->Type == ModelToolViewModel::MK;
    Child<Toggle>(isMark ? "Toggle_标识" : "Toggle_热点").SetOnSilently(true);
}

void ModelInfoEditorModelInspector::SetStyle(int style) {
    HotPointInfo* hotpoint = ShownHotpoint();
    if (!hotpoint)
        return;
    hotpoint->Style = std::to_string(style);
    // The cast gives null when there is no such view or it is of another kind. The style is stored
    // all the same, and just the recolouring is skipped.
    if (auto* marker = dynamic_cast<HotpointModelView*>(mTool->GetHotModelView(Shown()->Id)))
        marker->SetColor(mTool->MColorCache.GetColor(style));
    ShowHotpointControls();
}

void ModelInfoEditorModelInspector::SetType(const char* type, bool chosen) {
    // A toggle that goes off reports here too and is ignored, so the type comes from the one that
    // was turned on.
    if (HotPointInfo* hotpoint = ShownHotpoint(); hotpoint && chosen)
        hotpoint->Type = type;
}

} // namespace soma
