/*
 * Holds the viewer's state and carries out what clicks and callers ask of it. Views enter through
 * RegistObject, into mViews by id and into mAllViews; the selection and hiding methods then work
 * on mSelection and mHidden. Undoable changes are wrapped in commands and run by ExcuteCommand,
 * while transparency, reset and the modes bypass it. mLastClicked decides whether a repeated click
 * drops a part, and mCurrentClicked is the part that labels and listeners refer to. Both loads
 * begin with Clear, so nothing of the last model remains in these lists.
 */
#include "display/viewer/ShowObjectManager.h"

#include "camera/CameraManage.h"
#include "display/viewer/ModelCommands.h"
#include "engine/core/Clock.h"
#include "engine/core/Strings.h"
#include "engine/io/Paths.h"
#include "engine/render/Camera.h"
#include "framework/objects/SceneObjctManager.h"
#include "framework/services/SimpleContext.h"
#include "resources/files/FileUtil.h"
#include "resources/files/PathUtil.h"
#include "ui/UIUtil.h"
#include "ui/input/ITouchEvent.h"

#include <fmt/ranges.h>

namespace soma {

namespace {

/// A press is on empty space unless there is something of the first layer within this distance.
constexpr float Reach = 100;

} // namespace

void ShowObjectManager::OnCreate() {
    if (auto* touch = SimpleContext::Get<ITouchEvent>())
        touch->TouchPressAction.Add(this, &ShowObjectManager::Pressed);
}

void ShowObjectManager::Pressed(Vec2 position) {
    const Camera* camera = CameraManage::Instance().CurrentCamera();
    // The camera is tested first because the ray needs it. A press on the interface or on an
    // object within reach is no press on empty space and leaves the selection alone.
    if (!camera || UIUtil::CheckUIRayCast() ||
        mRaycast.UpdateRaycast(camera->ScreenPointToRay(position), Reach, LayerMask{1} << layers::Default))
        return;
    // Listeners are told before the selection is dropped, so they can still read the old one.
    ClickObjectAction(nullptr);
    UnSelectObject();
}

Task<bool> ShowObjectManager::LoadModelAsyn(std::string modelID, Action<float> progress, Action<> completed) {
    // Clear comes first, so UnloadAction is raised while CurrentModelID still names the old model.
    // The new id must be set before the loader runs, which resolves the record's paths against it.
    Clear();
    ShowObjectData::CurrentModelID = modelID;
    const std::string infoPath = modelID + "/" + ShowObjectData::ModeBasicInfoPath;
    Log::Info("{}", infoPath);
    co_return co_await mLoader.IELoadModel(infoPath, progress, completed);
}

void ShowObjectManager::LoadModel(const std::string& infoPath) {
    Clear();
    mLoader.LoadModel(infoPath);
}

void ShowObjectManager::UnloadModel() {
    Clear();
    SceneObjctManager::Instance().Clear();
}

void ShowObjectManager::Clear() {
    // The order matters: listeners hear of the unload while the views still exist, and
    // UnSelectObject calls the selected views before the loader destroys their objects. The undo
    // list goes too, as its commands concern parts of the old model. IsMultiSelection is kept.
    UnloadAction();
    UnSelectObject();
    mLoader.UnloadModel();
    mViews.clear();
    mAllViews.clear();
    mHidden.clear();
    undoCommandList = {};
    IsAnatomyMode = mIsDisassemble = false;
}

void ShowObjectManager::RegistObject(const std::string& id, IShowObjectView& view) {
    // A view whose id is taken enters neither list here.
    if (mViews.emplace(id, &view).second)
        RegistObjectView(view);
}

IShowObjectView* ShowObjectManager::GetObjectView(const std::string& id) const {
    const auto found = mViews.find(id);
    return found == mViews.end() ? nullptr : found->second.Get();
}

ViewList ShowObjectManager::ViewsOf(const Ids& ids) const {
    ViewList views;
    for (const std::string& id : ids)
        if (IShowObjectView* view = GetObjectView(id))
            views.Add(*view);
        else
            Log::Info("不包含{}", id);
    return views;
}

void ShowObjectManager::Select(IShowObjectView& view) {
    AddSelectObject(view);
    view.DisplayHighLight();
}

void ShowObjectManager::Deselect(IShowObjectView& view) {
    view.DisplayNormal();
    RemoveSelectObject(view);
}

// Leaves mLastClicked and mCurrentClicked as they are, unlike UnSelectObject. The list is already
// empty when the views return to their normal look.
void ShowObjectManager::EmptySelection() {
    for (IShowObjectView* view : std::exchange(mSelection, {}))
        if (view)
            view->DisplayNormal();
}

void ShowObjectManager::SelectObject(IShowObjectView& view) {
    const double start = Clock::RealTime();
    mCurrentClicked = &view;
    // With single selection, a second click on the same part drops it. If SelectSameType has
    // selected A and B and A was clicked last, a click on B goes to the other branch: all are
    // dropped and B alone is selected. With multiple selection, a click on any selected part drops
    // just that one.
    if (mSelection.Contains(view) && (IsMultiSelection || mLastClicked == &view)) {
        Deselect(view);
        if (mLastClicked == &view)
            mLastClicked = mCurrentClicked = nullptr;
        ClickObjectAction(nullptr);
    } else {
        if (!IsMultiSelection)
            EmptySelection();
        Select(view);
        mLastClicked = &view;
        ClickObjectAction(&view);
        // Hiding comes after the event, so listeners learn of the part while it is still shown.
        if (IsAnatomyMode)
            HideSelectObjects();
    }
    Log::Info("选中对象耗时:{}", Clock::RealTime() - start);
}

void ShowObjectManager::SelectObject(const std::string& id) {
    if (IShowObjectView* view = GetObjectView(id))
        SelectObject(*view);
}

void ShowObjectManager::SelectObjects(const Ids& ids) {
    // Each id is treated as a click, so with single selection a later part replaces an earlier
    // one, and an id given twice in a row is dropped again.
    for (const std::string& id : ids)
        SelectObject(id);
}

void ShowObjectManager::UnSelectObject() {
    EmptySelection();
    // With the last click forgotten, the next click on the same part selects it anew.
    mLastClicked = mCurrentClicked = nullptr;
}

void ShowObjectManager::SelectSameType() {
    // Adds to the selection without an event, and does nothing if there is no current part or it
    // has no parent.
    if (SceneObject* parent = mCurrentClicked ? mCurrentClicked->PartObject().Parent() : nullptr)
        for (IShowObjectView* view : parent->GetAllInChildren<IShowObjectView>())
            Select(*view);
}

/// The parts that are neither hidden nor selected, themselves or with their group.
ViewList ShowObjectManager::OtherParts() const {
    // Walks from the part to the top. The part itself counts, and an ancestor only if it is a
    // group: with group G selected, a part below G is selected too, but a selected ancestor that
    // is no group does not count.
    const auto isSelected = [&](const IShowObjectView* part) {
        for (const IShowObjectView* node = part; node; node = node->ParentView())
            if ((node == part || node->IsGroup()) && mSelection.Contains(*node))
                return true;
        return false;
    };
    ViewList others;
    for (const auto& view : mAllViews)
        if (!view->IsGroup() && view->IsDrawn() && !isSelected(view))
            others.Add(*view);
    return others;
}

void ShowObjectManager::SelectReverse() {
    if (mSelection.empty())
        return;
    // The others must be gathered before the selection is emptied; afterwards the formerly
    // selected parts would count among them.
    const ViewList others = OtherParts();
    EmptySelection();
    for (const auto& view : others)
        Select(*view);
}

void ShowObjectManager::HideSelectObjects() {
    if (!mSelection.empty())
        ExcuteCommand(std::make_shared<CmdHideObject>(mSelection, mHidden));
}

void ShowObjectManager::ShowSelectObjects() {
    if (mSelection.empty())
        return;
    ExcuteCommand(std::make_shared<CmdShowObject>(mSelection, mHidden));
    // The event carries the first selected part, after the command has run.
    ClickObjectAction(mSelection.front());
}

void ShowObjectManager::HideObjects(const Ids& ids) {
    UnSelectObject();
    // The list is set directly, so the parts get no highlight and no event is raised. If none of
    // the ids is known it is empty, and no command is made.
    mSelection = ViewsOf(ids);
    HideSelectObjects();
}

void ShowObjectManager::ShowObjects(const Ids& ids) {
    UnSelectObject();
    mSelection = ViewsOf(ids);
    ShowSelectObjects();
}

void ShowObjectManager::HideOther() {
    if (mSelection.empty())
        return;
    // OtherParts leaves out what is not drawn, so parts that were hidden before are not handed to
    // this command.
    ExcuteCommand(std::make_shared<CmdHideOtherObject>(OtherParts(), mHidden));
    EmptySelection();
}

void ShowObjectManager::ShowAll() {
    ExcuteCommand(std::make_shared<CmdShowAll>(mHidden));
    EmptySelection();
    ShowAllAction();
}

void ShowObjectManager::MoveObject(SceneObject& target, Vec3 init, Vec3 finish) {
    ExcuteCommand(std::make_shared<CmdMoveObject>(target, init, finish));
}

void ShowObjectManager::SetTransparent() {
    // The command is run directly instead of through ExcuteCommand, so it does not enter the undo
    // list.
    CmdTransparent(mSelection).Excute();
}

void ShowObjectManager::SetNoTransparent() {
    CmdNoTransparent(mSelection).Excute();
}

void ShowObjectManager::ResetAll() {
    // The views are reset without a command, so older commands would no longer fit their state and
    // are dropped first. For the same reason mHidden is emptied by hand.
    undoCommandList = {};
    for (const auto& view : mAllViews)
        view->OnReset();
    mHidden.clear();
    UnSelectObject();
    IsAnatomyMode = false;
    SetDisassembleMode(false);
    ResetAction();
    Log::Info("HideObjectViews 数量：{}", mHidden.size());
    Log::Info("multiSelectionObjects 数量：{}", mSelection.size());
}

void ShowObjectManager::SetDisassembleMode(bool on) {
    mIsDisassemble = on;
    // ShowObjectController reads this flag from its view on press, drag and release.
    for (const auto& view : mAllViews)
        view->IsDragEnable = on;
}

std::shared_ptr<IModeData> ShowObjectManager::GetMenuData(const ModelData& data) {
    // The menu mirrors the part tree, one node per record, with copies of the id and name.
    const auto node = std::make_shared<TreeMenuDataBase>(data.ID, data.Name);
    for (const ModelData& child : data.ChildData)
        node->ChildData.push_back(GetMenuData(child));
    return node;
}

std::optional<SignLabelInfo> ShowObjectManager::GetSignLabelInfo(const std::string& id) const {
    const std::string& folder = mLoader.ModelSignInfoPath();
    // For folder "m1/sign" and id "p7" the file is "m1/sign/p7.json". Within refuses an id that
    // leads out of the folder; that, like a model without a label folder, gives an empty path and
    // so no label.
    const std::string path = folder.empty() ? "" : ShowModelLoader::Within(folder, id + ".json");
    Log::Info("{}", path);
    return ModelDataHandle::GetData<SignLabelInfo>(path, Presence::Optional);
}

IShowObjectView* ShowObjectManager::LabelledPart() const {
    // Without a current part the first view under the root stands in; without a root as well, the
    // result is null.
    return mCurrentClicked || !RootShowObject() ? mCurrentClicked.Get()
                                                : RootShowObject()->GetInChildren<IShowObjectView>();
}

void ShowObjectManager::ShowSignLabel() {
    if (IShowObjectView* part = LabelledPart())
        part->ShowSignLabel();
}

void ShowObjectManager::HideSignLabel() {
    if (IShowObjectView* part = LabelledPart())
        part->HideSignLabel();
}

ViewData ShowObjectManager::GetCurrentViewData() const {
    // If the camera has no data, the record holds the default values. Hidden and selected parts
    // are stored by index, not by id.
    const CameraBasicData camera = CameraManage::Instance().GetCameraData().value_or(CameraBasicData());
    return {.modelID = ShowObjectData::CurrentModelID,
            .CamPosX = camera.Position.x,
            .CamPosY = camera.Position.y,
            .CamPosZ = camera.Position.z,
            .CamDistance = camera.InitDis,
            .CamAngleX = camera.InitAngle.x,
            .CamAngleY = camera.InitAngle.y,
            .HideObjects = GetHideObjectsStrValue(),
            .SelectObjects = GetSelectObjectsStrValue()};
}

void ShowObjectManager::SetViewState(const ViewData& data) {
    const double start = Clock::RealTime();
    CameraManage::Instance().SetCameraData({.InitDis = data.CamDistance,
                                            .InitAngle = {data.CamAngleX, data.CamAngleY, 0},
                                            .Position = {data.CamPosX, data.CamPosY, data.CamPosZ}});
    // Everything is shown first, so that the hidden parts of the last state do not mix with those
    // of the record. HideObjects drops the selection and the current part, so the selection has to
    // be restored after it.
    ShowAll();
    if (!data.HideObjects.empty())
        Log::Info("要隐藏的对象：{}", data.HideObjects);
    HideObjects(GetIDArray(strings::Split(data.HideObjects, ',')));
    for (const auto& view : ViewsOf(GetIDArray(strings::Split(data.SelectObjects, ',')))) {
        // Select is used instead of SelectObject, which would replace the earlier parts in single
        // selection. For "1,2" both parts are highlighted and the part with index 2 becomes
        // current; with none found, the event below carries null.
        Select(*view);
        mLastClicked = mCurrentClicked = view;
    }
    ClickObjectAction(mCurrentClicked);
    Log::Info("设置视图状态耗时:{}", Clock::RealTime() - start);
}

std::optional<ViewData> ShowObjectManager::ReadViewData() {
    const double start = Clock::RealTime();
    // A file that cannot be read becomes empty text, which is no valid JSON, so it ends like a
    // malformed one: no view and no error line.
    const auto view = FromJson<ViewData>(FileUtil::ReadFile(PathUtil::FromStreamingAssets("view.json")).value_or(""));
    Log::Info("文件读取耗时:{}", Clock::RealTime() - start);
    return view ? std::optional(*view) : std::nullopt;
}

void ShowObjectManager::SetViewState() {
    if (const auto view = ReadViewData())
        SetViewState(*view);
}

// Parts with the indices 3 and 7 give "3,7". SetViewState splits such text at the commas, so an
// index must not contain one.
std::string ShowObjectManager::ListToString(const ViewList& list) {
    std::vector<std::string> indices;
    for (const auto& view : list)
        indices.push_back(view->Index);
    return fmt::to_string(fmt::join(indices, ","));
}

std::string ShowObjectManager::GetShowObjectsStrValue() const {
    ViewList shown = mAllViews;
    // Works on a copy, so mAllViews stays whole. Empty entries must go as well, since ListToString
    // reads every entry's index.
    shown.RemoveIf([&](const ViewList::Entry& view) { return !view || mHidden.Contains(*view); });
    return ListToString(shown);
}

ShowObjectManager::Ids ShowObjectManager::GetIDArray(const std::vector<std::string>& indexs) const {
    Ids ids;
    // Keeps the order of the input. An empty piece of a split text is passed over too, because
    // records without an index are not registered by one.
    for (const std::string& index : indexs)
        if (const auto id = mData.GetIDByIndex(index))
            ids.push_back(*id);
    return ids;
}

void ShowObjectManager::OutputShowModelData() const {
    if (RootShowObject())
        Log::Info("{}", GetShowModelTree(*RootShowObject()));
}

std::string ShowObjectManager::GetShowModelTree(const SceneObject& node) {
    std::string text;
    // A group is listed if at least one of its child views is on, a part if it is on itself. The
    // children are visited either way, so a shown part below an unlisted node still appears. At
    // level 2 the prefix is 1 + 3 * 2 = 7 dashes.
    if (const auto* view = node.Get<IShowObjectView>())
        if (view->IsGroup() ? std::ranges::any_of(view->ChildViews(), &IShowObjectView::State) : view->State())
            text = GetPrefix(view->Level) + view->ID + "\r\n";
    for (const SceneObject* child : node.Children())
        text += GetShowModelTree(*child);
    return text;
}

} // namespace soma
