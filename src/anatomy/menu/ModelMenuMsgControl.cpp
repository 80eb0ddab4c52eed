/*
 * Links the data tables, the tree menu and the 3D viewer. Tables are turned into menu rows, and
 * `SendMsgBy` loads these into the menu and connects the handlers of a pick. For a text row,
 * `SetModelState` resolves the row's id to an object name and a kind, then selects a mark point or
 * a part, or opens the hotpoint. `mSelectedPart` links these paths: `SelectPart` sets it, and
 * `SelectMarkPoint` deselects that part. In the other direction, `GetIDByClickModel` marks the row
 * of an id.
 */
#include "anatomy/menu/ModelMenuMsgControl.h"

#include "anatomy/animation/AnimationViewModel.h"
#include "anatomy/manager/ShownModel.h"
#include "anatomy/marks/AnatomyMarkPointCtrl.h"
#include "anatomy/menu/TreeMenuPanel.h"
#include "anatomy/panels/AnatomyUIController.h"
#include "engine/physics/MeshCollider.h"
#include "framework/binding/ViewModelBinder.h"
#include "framework/services/SimpleContext.h"
#include "ui/UIEventCode.h"
#include "ui/managers/UIManager.h"

namespace soma::anatomy {

namespace {

using Rows = std::vector<std::shared_ptr<TreeMenuData>>;

TreeMenuController* Menu() {
    return SimpleContext::Get<TreeMenuController>(TreeMenuController::ServiceID);
}

// Null also when the registered service is another `IMarkPointCtrl`, such as
// `MarkPointController`, so callers test the result.
AnatomyMarkPointCtrl* Marks() {
    return dynamic_cast<AnatomyMarkPointCtrl*>(SimpleContext::Get<IMarkPointCtrl>());
}

AnatomyViewModel& Viewer() {
    return ViewModelBinder::Add<AnatomyViewModel>();
}

// A row without a name is only a container, and its children take its place: A and a nameless row
// with B and C give A, B, C. `ids` filters the top rows alone; the children of a nameless row that
// passes are all taken.
Rows Chosen(const Rows& rows, const std::vector<std::string>& ids) {
    Rows chosen;
    for (const auto& row : rows) {
        if (!row || (!ids.empty() && std::ranges::count(ids, row->Id) == 0))
            continue;
        if (row->Name.empty())
            std::ranges::copy(row->Child, std::back_inserter(chosen));
        else
            chosen.push_back(row);
    }
    return chosen;
}

/// One row for each of a table's.
template <class Table, class MakeRow>
ModelMenuMsgControl::List ListOf(const std::shared_ptr<Table>& table, MakeRow makeRow) {
    // Null and empty differ for `SendMsgBy`: it ignores a null list, but an empty one makes the
    // menu slide out.
    if (!table)
        return nullptr;
    const auto list = std::make_shared<TreeMenuDataList>();
    for (const auto& entry : table->InfoList)
        if (entry)
            list->InfoList.push_back(std::make_shared<TreeMenuData>(makeRow(*entry)));
    return list;
}

} // namespace

void ModelMenuMsgControl::SendMsgBy(const List& list, const std::vector<std::string>& infoID, IMenuListMsg* btnMsg,
                                    PickAction action) {
    if (!list)
        return;
    const Rows rows = Chosen(list->InfoList, infoID);
    if (rows.empty()) {
        Log::Info("===========NULL");
        // Hiding the window would also switch off the toggle that has just been pressed.
        if (auto* panel = dynamic_cast<TreeMenuPanel*>(UIManager::Instance().GetUIViewBase(MobileTreeMenuPanel::Name)))
            panel->SlideOut();
        return;
    }
    ShowWindow(MobileTreeMenuPanel::Name);
    TreeMenuController* menu = Menu();
    if (!menu)
        return;
    menu->LoadData(rows);
    // Drops the handlers of the previous caller, which would otherwise get the picks from these
    // rows too.
    menu->ButtonClickEvent = {};
    if (btnMsg)
        menu->ButtonClickEvent.Add(btnMsg, &IMenuListMsg::MenuBtnMsg);
    menu->ButtonClickEvent.Add(action);
}

// The cell is made for this one call and is in no menu list. Its level is 0, whereas the menu's
// top rows have 1.
void ModelMenuMsgControl::SendMsgBy(std::shared_ptr<TreeMenuData> row, IMenuListMsg* btnMsg) {
    if (btnMsg)
        btnMsg->MenuBtnMsg(std::make_shared<TreeMenuCell>(0, std::move(row)));
}

ModelMenuMsgControl::List
ModelMenuMsgControl::GetListByMExtension(const std::shared_ptr<ModelExtensionInfoList>& list) {
    return ListOf(list, [](const ModelExtensionInfo& entry) {
        return TreeMenuData{.Id = entry.Id, .Name = entry.NameCN, .Type = entry.Type};
    });
}

ModelMenuMsgControl::List ModelMenuMsgControl::GetListByAnimation(std::shared_ptr<AnimationListInfo> list) {
    if (const auto* playback = ViewModelBinder::Get<AnimationViewModel>(); !list && playback)
        list = playback->AnimListInfo;
    // The type "ANIM" gives the row its icon. As it is not "WORD", a pick in the menu goes to the
    // handlers without marking the row or calling `SetModelState`.
    return ListOf(
        list, [](const AnimationInfo& clip) { return TreeMenuData{.Id = clip.Id, .Name = clip.Name, .Type = "ANIM"}; });
}

void ModelMenuMsgControl::GetIDByClickModel(const std::string& id, bool op) {
    if (id.empty())
        Log::Info("ID is null");
    // An empty id is passed on as well: `Reveal` finds no row for it and clears the marks if only
    // one row may be marked.
    if (TreeMenuController* menu = Menu())
        menu->Reveal(id, op);
}

std::string ModelMenuMsgControl::GetIDByMenuInfo(const std::string& treeMenuDataID, INFOTYPE& type) {
    const ModelShowerBase* model = ShownModel();
    std::string name = treeMenuDataID;
    // A row may have several relations. The first whose id contains "hp_" ends the search,
    // otherwise the last match counts: "a", "hp_1", "b" give "hp_1", while "a", "b" give "b". With
    // no match the name stays the row's own id.
    if (model && model->ModelRealtaionInfoList)
        for (const auto& relation : model->ModelRealtaionInfoList->InfoList)
            if (relation && relation->ResumeId == treeMenuDataID && (name = relation->Id).contains("hp_"))
                break;
    Log::Info("ModelRealtaionInfoList关联表中的ID：{}", name);

    const auto kind = model && model->ModelHotPointList ? model->ModelHotPointList->ContainsID(name) : std::nullopt;
    // A name that is not in the hotpoint list, or a missing list or model, leaves `kind` empty and
    // so counts as a part.
    type = kind == "MK" ? INFOTYPE::MARKPOINT : kind == "HT" ? INFOTYPE::HOTPOINT : INFOTYPE::MODELMARK;
    return name;
}

// `op` matters only for a part; mark points and hotpoints are handled alike whether the row was
// marked or unmarked.
void ModelMenuMsgControl::SetModelState(const std::string& id, bool op) {
    Log::Info("显示的ID：{}", id);
    INFOTYPE type;
    const std::string name = GetIDByMenuInfo(id, type);
    Log::Info("显示的点击类型type：{}", EnumName(type));
    if (type == INFOTYPE::MARKPOINT)
        return SelectMarkPoint(id, name);
    if (type == INFOTYPE::MODELMARK)
        return SelectPart(name, op);
    Log::Info("热点：{}  =  {}", name, id);
    if (auto* controller = SimpleContext::Get<AnatomyUIController>())
        controller->OnHotPoint(true);
}

void ModelMenuMsgControl::SelectMarkPoint(const std::string& id, const std::string& markId) {
    Log::Info("非模型本身标识：{}  =  {}", markId, id);
    // Emptying the handle in the same step keeps a second mark point from deselecting the part
    // again. It is null too if the part has been destroyed.
    if (SceneObject* part = std::exchange(mSelectedPart, nullptr))
        Viewer().ClickedBtnState(part, false);
    if (auto* controller = SimpleContext::Get<AnatomyUIController>())
        controller->OnMarkPoint(true);
    if (AnatomyMarkPointCtrl* marks = Marks())
        marks->SetPointState(markId);

    // There is a model here, because `GetIDByMenuInfo` reports a mark point only from the hotpoint
    // list of the shown model.
    const ModelShowerBase& model = *ShownModel();
    // An empty id brings up the model's own information. An id without an entry in the extension
    // table leaves the information as it was.
    if (id.empty())
        Viewer().ModelInfo.SetValue(model.ModelInfomation);
    else if (const auto entry = model.ModelExtensionInfoList ? model.ModelExtensionInfoList->GetInfo(id) : nullptr)
        Viewer().ModelInfo.SetValue(std::make_shared<ModelInfomation>(entry->Id, entry->NameCN, entry->NameEN,
                                                                      entry->audioPath, entry->Content));
}

void ModelMenuMsgControl::SelectPart(const std::string& name, bool op) {
    const ModelShowerBase* model = ShownModel();
    if (!Viewer().ClickedBtnState || !model || !model->Root)
        return;
    // Only objects with a mesh collider can be selected through a row, and the first one of that
    // name is taken.
    const auto colliders = model->Root->GetAllInChildren<MeshCollider>();
    const auto found = std::ranges::find(colliders, name, [](MeshCollider* part) { return part->Owner().Name(); });
    if (found == colliders.end())
        return;
    Log::Info("modelID:{}", name);
    // Kept for `SelectMarkPoint`, even when `op` is false.
    mSelectedPart = (*found)->Owner();
    Viewer().ClickedBtnState(mSelectedPart, op);
    if (AnatomyMarkPointCtrl* marks = Marks())
        marks->ClearMarkEffect();
}

} // namespace soma::anatomy
