#include "tools/editor/ModelToolEditorMgr.h"

#include "anatomy/manager/AnatomyManager.h"
#include "anatomy/manager/ShownModel.h"
#include "engine/app/Application.h"
#include "engine/io/ChildProcess.h"
#include "engine/io/FileSet.h"
#include "engine/io/Files.h"
#include "framework/binding/ViewModelBinder.h"
#include "framework/bus/MessageData.h"
#include "framework/services/SimpleContext.h"
#include "resources/files/FileUtil.h"
#include "resources/files/IFileOperation.h"
#include "tools/DialogUtil.h"
#include "ui/UIEventCode.h"
#include "ui/UIUtil.h"
#include "ui/windows/MessageBoxWinow.h"

namespace soma {

using namespace anatomy;

namespace {

template <class View>
SharedList<Handle<IModelView>> CopyOf(const std::vector<Handle<View>>& views) {
    return std::make_shared<std::vector<Handle<IModelView>>>(views.begin(), views.end());
}

} // namespace

ModelToolEditorMgr::ModelToolEditorMgr()
    : mAnatomy(ViewModelBinder::Add<AnatomyViewModel>()), mTool(ViewModelBinder::Add<ModelToolViewModel>()) {
    auto* keyCaster = dynamic_cast<IRayCastKeyDown*>(SimpleContext::Get<RayCast>());
    if (!keyCaster)
        throw std::logic_error("the editor needs a KeyRayCast as the ray caster");
    keyCaster->KeyClickEvent.Add(this, &ModelToolEditorMgr::CreateHotpoint);

    mTool->infoEditorEnumType = InfoEditorEnumType::NORMAL;
    mAnatomy->keepsDeselectedPart = true;
    mAnatomy->LoadReset.Add(this, &ModelToolEditorMgr::LoadModelReset);
    mAnatomy->LoadModelCompleted.Add(this, &ModelToolEditorMgr::LoadModelCompleted);
    mAnatomy->currentSelectObject.AddListener(this, &ModelToolEditorMgr::SelectModelObject);
    mAnatomy->CurrentSelectedCount.AddListener(this, &ModelToolEditorMgr::UpdateSelectedCount);
    mAnatomy->CurrentAnatomyModelViews.OnValueChanged.Add(this, &ModelToolEditorMgr::UpdateModelViewList);
    mAnatomy->CurrentSelectedAnatomyModelViews.OnValueChanged.Add(this,
                                                                  &ModelToolEditorMgr::UpdateSelectedModelViewList);
    Application::SetCloseGuard([editor = Handle(this)] { return !editor || editor->MayClose(); });
}

void ModelToolEditorMgr::Dispose() {
    EndLife();
}

void ModelToolEditorMgr::LoadModelReset() {
    if (!mFolder.empty())
        mRestore =
            Routines::Start(*this, RestoreAfterFailedLoad(std::exchange(mFolder, ""), Gather(), mSaved, mOnDisk));
    mAnatomy->Clear();
    mTool->Clear();
    mHotpoints.Reset();
}

/// The model before comes back unannounced, and with it must come what was not saved yet.
Routine ModelToolEditorMgr::RestoreAfterFailedLoad(std::string folder, EditedTables tables, std::string saved,
                                                   TableStamps onDisk) {
    co_await NextFrame();
    co_await Until{[] { return !AnatomyManager::Instance().IsLoading(); }};
    if (ShownModel() && ShownModel()->ModelPath == folder) {
        Edit(std::move(folder), tables);
        mSaved = std::move(saved);
        mOnDisk = std::move(onDisk);
    }
}

void ModelToolEditorMgr::LoadModelCompleted() {
    mRestore.Stop();
    // Not from the table store: after going back to a model on the stack, that still holds its sub-model's.
    const std::string folder = mAnatomy->LoadModelPath;
    const Result<EditedTables> tables = EditedTables::Read(folder);
    const EditedTables readable = tables.value_or(EditedTables{});
    mTablesRead = tables ? Result<>() : Fail(tables);
    mUnattached = readable.UnattachedEntries();
    Edit(folder, readable);
    mSaved = SavedForm();
    // A damaged table blocks the save before any question of changes.
    mOnDisk = tables ? tables->read : EditedTables::Stamps(folder);
    if (!tables)
        ReportFailure("数据表已损坏，修复之前无法保存\n" + tables.error());
}

void ModelToolEditorMgr::Edit(std::string folder, const EditedTables& tables) {
    mFolder = std::move(folder);
    PublishRecord();
    // A model that is gone back to lists its parts before the reset, which has emptied that list.
    ShownModel()->Publish();
    mTool->ModelExtensionInfos.SetValue(std::make_shared<std::vector<InfoEntry>>(tables.extensions.InfoList));
    for (const RelationRecord& record : tables.relations.InfoList)
        mTool->ModelRealtaionInfoDictionary.Set(record->Id, record);
    // The author may have changed the mode during the load.
    const InfoEditorEnumType mode = std::exchange(mTool->infoEditorEnumType, InfoEditorEnumType::NORMAL);
    mHotpoints.CreateHotpoints(tables.hotpoints);
    mTool->infoEditorEnumType = mode;
    SetModeInfoEditorMode(mode);
}

/// The view model has the record that was read last, which may be another folder's.
void ModelToolEditorMgr::PublishRecord() {
    const std::shared_ptr<BundleInfoData> record = ShownModel()->BundleInfo;
    const auto text = FileUtilExtensions::ReadFileNoCompress(paths::Join(mFolder, BundleInfoData::FileName));
    if (const auto stored = FromJson<BundleInfoData>(text.value_or("")))
        *record = *stored;
    mAnatomy->BundelInfoDataConfig.SetValue(record);
}

EditedTables ModelToolEditorMgr::Gather() const {
    return {TableOf<ModelRealtaionInfoList>(mTool->ModelRealtaionInfoDictionary.Values()),
            TableOf<ModelExtensionInfoList>(*mTool->ModelExtensionInfos.Value()), mHotpoints.ToTable()};
}

bool ModelToolEditorMgr::HasUnsavedEdits() const {
    return !mFolder.empty() && SavedForm() != mSaved;
}

void ModelToolEditorMgr::AskBeforeLoad(Action<> load) {
    const auto* editor = SimpleContext::Get<ModelToolEditorMgr>();
    if (!editor || !editor->HasUnsavedEdits())
        return load();
    AskToLoseEdits("载入", std::move(load));
}

bool ModelToolEditorMgr::MayClose() const {
    if (!HasUnsavedEdits())
        return true;
    AskToLoseEdits("关闭", [] { Application::Quit(); });
    return false;
}

void ModelToolEditorMgr::AskToLoseEdits(std::string_view doing, Action<> go) {
    ShowWindow("MessageBoxWinow",
               MessageData<std::string, Action<>>{
                   fmt::format("当前模型的修改尚未保存，{0}后将丢失。\n确定要{0}吗？", doing), std::move(go)});
}

std::vector<std::string> ModelToolEditorMgr::ChangedOnDisk() const {
    // A folder that has moved away holds nothing to lose, and the save tells of it.
    if (mFolder.empty() || !Files::IsFolder(mFolder))
        return {};
    const TableStamps now = EditedTables::Stamps(mFolder);
    std::vector<std::string> changed;
    for (const auto& [name, stamp] : now)
        if (!mOnDisk.contains(name) || mOnDisk.at(name) != stamp)
            changed.push_back(name);
    for (const auto& [name, stamp] : mOnDisk)
        if (!now.contains(name))
            changed.push_back(name);
    std::ranges::sort(changed);
    return changed;
}

void ModelToolEditorMgr::AskBeforeOverwrite(Action<> save) const {
    const std::vector<std::string> changed = ChangedOnDisk();
    if (changed.empty())
        return save();
    const std::string question =
        fmt::format("{} 在读入之后已被其他程序修改。\n覆盖将丢失那些修改；取消则不保存，当前的修改仍然保留。",
                    fmt::join(changed, "、"));
    ShowWindow("MessageBoxWinow", MessageBoxWinow::Question{question, std::move(save), {}, "覆盖"});
}

/// The order of the records and entries is not the author's work, and neither is the bare record that a click on a part
/// leaves behind.
std::string ModelToolEditorMgr::SavedForm() const {
    EditedTables tables = Gather();
    auto& records = tables.relations.InfoList;
    std::erase_if(records, [](const RelationRecord& record) {
        return record->NameCN.empty() && record->NameEN.empty() && record->ResumeId.empty() &&
               record->ReleationIds.empty();
    });
    std::ranges::sort(records, {}, [](const RelationRecord& record) { return record->Id; });
    auto& entries = tables.extensions.InfoList;
    std::ranges::stable_sort(entries, {}, [](const InfoEntry& entry) { return entry->Id; });
    const auto repeated = std::ranges::unique(entries, {}, [](const InfoEntry& entry) { return entry->Id; });
    entries.erase(repeated.begin(), repeated.end());
    return ToJson(tables.relations) + ToJson(tables.extensions) + ToJson(tables.hotpoints);
}

void ModelToolEditorMgr::SetModeInfoEditorMode(InfoEditorEnumType type) {
    const bool showsMarkers = type == InfoEditorEnumType::HOTPOINT;
    for (IModelView* marker : mTool->HotpointModelViews)
        showsMarkers ? marker->Show() : marker->Hide();

    if (showsMarkers)
        mAnatomy->CurrentModelViews.SetValue(CopyOf(*mTool->HotpointModelViews.Value()));
    else if (ShownModel() && ShownModel()->modelType == ModelType::SCENE)
        ShownModel()->Publish();
    else
        mAnatomy->CurrentModelViews.SetValue(CopyOf(*mAnatomy->CurrentAnatomyModelViews.Value()));
}

void ModelToolEditorMgr::CreateHotpoint(const RayHitClass* hit) {
    Log::Info("创建热点");
    if (hit && mTool->infoEditorEnumType != InfoEditorEnumType::NORMAL)
        mHotpoints.CreateHotpoint(*hit);
}

void ModelToolEditorMgr::SelectModelObject(const Handle<SceneObject>& object) {
    if (!object) {
        if (!UIUtil::CheckUIRayCast())
            mTool->CurrentSelectModelRealtaionInfo.SetValue(nullptr);
        return;
    }
    ShowWindow("ModelInfoEditorModelInspector");
    RelationRecord record = mTool->ModelRealtaionInfoDictionary.Get(object->Name());
    if (!record) {
        record = std::make_shared<ModelRealtaionInfo>();
        record->Id = object->Name();
    }
    mTool->CurrentSelectModelRealtaionInfo.SetValue(record);
    mTool->ModelRealtaionInfoDictionary.Set(record->Id, record);
}

void ModelToolEditorMgr::UpdateModelViewList(SharedList<Handle<IAnatomyModelView>> parts) {
    // A scene model has none of these, and lists its pieces itself.
    if (parts && !parts->empty())
        mAnatomy->CurrentModelViews.SetValue(CopyOf(*parts));
}

void ModelToolEditorMgr::UpdateSelectedModelViewList(SharedList<Handle<IAnatomyModelView>> parts) {
    if (parts)
        mAnatomy->CurrentSelectedModelViews.SetValue(CopyOf(*parts));
}

/// Hiding and resetting end a selection without a new list. After isolating a part, the old list is every other part,
/// and the next attachment would replace all their names.
void ModelToolEditorMgr::UpdateSelectedCount(int count) {
    if (count <= 0)
        mAnatomy->CurrentSelectedModelViews.Clear();
}

Result<> ModelToolEditorMgr::SaveTables() {
    if (!mTablesRead)
        return mTablesRead;
    const std::vector<RelationRecord> records =
        WithoutUnknownIds(mTool->ModelRealtaionInfoDictionary.Values(), *mTool->ModelListInfos.Value(),
                          *mTool->ModelExtensionInfos.Value());
    for (const RelationRecord& record : records)
        Log::Info("{}", record->Id);

    // The records name the entries, so the tables are replaced as one: a save that is cut short leaves no record
    // pointing to an entry that is not there.
    if (mFolder.empty())
        return Fail("尚未载入模型");
    FileSet tables(mFolder);
    if (const std::vector<InfoEntry> entries = ExtensionRows(records); !entries.empty())
        tables.Add(TableFile(table_names::Extensions), ToJson(TableOf<ModelExtensionInfoList>(entries)));
    tables.Add(TableFile(table_names::Relations), ToJson(TableOf<ModelRealtaionInfoList>(records)));
    tables.Add(TableFile(table_names::HotPoints), ToJson(mHotpoints.ToTable()));
    const Result<> saved = tables.Commit();
    if (saved) {
        mSaved = SavedForm();
        // Changes by other tools count from here on.
        mOnDisk = EditedTables::Stamps(mFolder);
    }
    return saved;
}

/// Every entry that a record refers to, also one that has left the library since, so that the model still shows it.
/// None when the file is to stay as it is.
std::vector<InfoEntry> ModelToolEditorMgr::ExtensionRows(const std::vector<RelationRecord>& records) const {
    std::vector<InfoEntry> rows =
        ReferredEntries(records, *mTool->ModelListInfos.Value(), *mTool->ModelExtensionInfos.Value());
    if (rows.empty())
        return rows;
    for (const InfoEntry& entry : mUnattached)
        if (std::ranges::none_of(rows, [&](const InfoEntry& row) { return row->Id == entry->Id; }))
            rows.push_back(entry);
    return rows;
}

Result<> ModelToolEditorMgr::WriteIntoModel(std::string_view fileName, std::string_view text) const {
    if (mFolder.empty())
        return Fail("尚未载入模型");
    return SimpleContext::Get<IFileOperation>()->WriteFile(paths::Normalize(paths::Join(mFolder, fileName)), text);
}

Result<std::string> ModelToolEditorMgr::WriteAndReveal(std::string_view path, std::string_view text) {
    if (path.empty())
        return "";
    const std::string file = paths::Normalize(path);
    Log::Info("{}", file);
    if (const auto written = SimpleContext::Get<IFileOperation>()->WriteFile(file, text); !written)
        return Fail(written);
    if (const auto opened = Desktop::OpenFolder(paths::Parent(file)); !opened)
        Log::Warning("{}", opened.error());
    return file;
}

} // namespace soma
