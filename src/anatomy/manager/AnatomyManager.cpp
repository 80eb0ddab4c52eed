/*
 * Keeps a stack of loaded models, of which the top one is shown and the others are frozen. A
 * request waits for its `Turn`, then either finds its model on the stack and raises it, or loads a
 * new shower in `mLoading` and pushes it once its assets are there. A model whose id contains the
 * sub-model mark goes on top of the others; one without it replaces the whole stack. Whenever the
 * top changes, `SetModelInfo` brings the view model and the markers in line with it.
 */
#include "anatomy/manager/AnatomyManager.h"

#include "anatomy/showers/AnimationModelShower.h"
#include "anatomy/showers/SceneShower.h"
#include "anatomy/showers/SingleModelShowers.h"
#include "engine/assets/Builtin.h"
#include "engine/core/Strings.h"
#include "engine/core/Threads.h"
#include "framework/binding/ViewModelBinder.h"
#include "framework/services/SimpleContext.h"
#include "resources/tables/DataManager.h"
#include "ui/UIEventCode.h"

namespace soma::anatomy {

namespace {

constexpr std::string_view SubModelMark = "child";
constexpr std::string_view WaitPage = "WaitPage";

/// A kind's exact name, or any number.
std::optional<ModelType> ParseKind(const std::string& type) {
    // A number is not checked against the enumerators, so one that matches none passes here and
    // gets the plain `ModelShowerBase` from `MakeShower`.
    if (const auto number = strings::Parse<int>(type))
        return static_cast<ModelType>(*number);
    const auto kind = ParseEnum<ModelType>(type);
    // The name is compared again, so that a spelling which `ParseEnum` might accept but which
    // differs from the enumerator's own is refused.
    return kind && EnumName(*kind) == type ? kind : std::nullopt;
}

std::shared_ptr<ModelShowerBase> MakeShower(ModelType kind) {
    switch (kind) {
    case ModelType::ANATOMY:
        return std::make_shared<AnatomyModelShower>();
    case ModelType::ANIMATION:
        return std::make_shared<AnimationModelShower>();
    case ModelType::SINGLE:
        return std::make_shared<SingleModelShower>();
    case ModelType::SINGLE_LIGHT:
        return std::make_shared<SingleModelClickLightShower>();
    case ModelType::SINGLE_ANATOMY:
        return std::make_shared<SingleModelAnatomyShower>();
    case ModelType::ANIMATION_SINGLE:
        return std::make_shared<AnimationSingleModelShower>();
    case ModelType::SCENE:
        return std::make_shared<SceneShower>();
    }
    return std::make_shared<ModelShowerBase>();
}

/// Gives the shower its folder's record and the tables that the loader has just read.
void Equip(ModelShowerBase& shower, const std::string& bundleID, std::shared_ptr<BundleInfoData> record) {
    shower.BundleID = shower.ModelPath = bundleID;
    // "heart/child1" gives "heart/". An id without the mark is its own parent, since `find` then
    // gives `npos` and `substr` takes the whole text.
    shower.parentBundlID = bundleID.substr(0, bundleID.find(SubModelMark));
    shower.ModelInfomation = std::make_shared<ModelInfomation>(
        ModelInfomation{.NameCN = record->NameCN, .NameEN = record->NameEN, .Resume = record->Resume});
    shower.BundleInfo = std::move(record);

    const DataManager& store = DataManager::Instance();
    shower.ModelHotPointList = store.GetTable<ModelHotPointList>(table_names::HotPoints);
    shower.ModelExtensionInfoList = store.GetTable<ModelExtensionInfoList>(table_names::Extensions);
    shower.ModelLinkInfoList = store.GetTable<ModelExtensionInfoList>(table_names::Links);
    shower.ModelRealtaionInfoList = store.GetTable<ModelRealtaionInfoList>(table_names::Relations);
    shower.TreeMenuDataList = store.GetTable<TreeMenuDataList>(table_names::MarkMenu);
    shower.markStyleDataList = store.GetTable<MarkStyleDataList>(table_names::MarkStyles);
}

bool IsSubModel(const ModelShowerBase& shower) {
    return shower.BundleID.contains(SubModelMark);
}

/// The table's own rows, or an empty list.
SharedList<std::shared_ptr<ModelExtensionInfo>> RowsOf(const std::shared_ptr<ModelExtensionInfoList>& table) {
    const auto owner = table ? table : std::make_shared<ModelExtensionInfoList>();
    // The pointer to the rows travels with the owner of the table, so the rows stay alive for as
    // long as the list is held.
    return {owner, &owner->InfoList};
}

} // namespace

/// A place in the line of loads, given up when its load ends in any way.
class AnatomyManager::Turn {
public:
    // The line holds the address of this object, which is why a turn cannot be copied. It has to
    // stay where it was made until its load ends.
    explicit Turn(AnatomyManager& manager) : mManager(manager) { manager.mTurns.push_back(this); }
    Turn(const Turn&) = delete;
    ~Turn() {
        // The manager may be gone by now, and its `Unload` may have emptied the line already;
        // erasing then finds nothing.
        if (mManager)
            std::erase(mManager->mTurns, this);
    }

    bool HasCome() const { return mManager->mTurns.front() == this; }

private:
    Handle<AnatomyManager> mManager;
    LoadingScope mLoading;
};

void AnatomyManager::OnInitialized() {
    mMarkPointCtrl = SimpleContext::Get<IMarkPointCtrl>();
    mModelLoader = SimpleContext::Get<IModelLoader>();
    mMessenger = SimpleContext::Get<IMessenger>();
    mViewModel = ViewModelBinder::Add<AnatomyViewModel>();
    mProgress = ViewModelBinder::Add<ProgressViewModel>();
}

void AnatomyManager::Load(std::string bundleID, Action<> action) {
    Start(Run(std::move(bundleID), std::move(action)));
}

Routine AnatomyManager::LoadAsyn(std::string bundleID, Action<> action) {
    // On the manager, so that `Unload` can stop the load without stopping whoever waits for it.
    co_await Start(Run(std::move(bundleID), std::move(action)));
}

Routine AnatomyManager::Run(std::string bundleID, Action<> action) {
    // The two frames are waited for only after a fresh load. The action is raised in every
    // outcome, also when the model was shown already or could not be loaded, so it does not tell
    // success.
    if (co_await SwitchTo(std::move(bundleID))) {
        co_await NextFrame();
        co_await NextFrame();
    }
    action();
}

/// Gives whether the model was freshly loaded.
Task<bool> AnatomyManager::SwitchTo(std::string bundleID) {
    const Turn turn(*this);
    co_await Until{[&turn] { return turn.HasCome(); }};

    // Read only once the turn has come, because the load before may have changed the top of the
    // stack.
    const std::string currentID = mStack.empty() ? "" : mStack.back()->BundleID;
    Log::Info("{},{}", bundleID, currentID);
    if (bundleID == currentID)
        co_return false;
    if (!mStack.empty())
        mStack.back()->Freeze();
    if (const auto cached = std::ranges::find(mStack, bundleID, &ModelShowerBase::BundleID); cached != mStack.end()) {
        // `BringToTop` takes its own copy of the pointer, which keeps the shower alive while it is
        // erased from the stack that the iterator points into.
        BringToTop(*cached);
        co_return false;
    }

    // Both are saved before `BeginLoad` changes them, so that a failed load can put them back.
    const auto linksBefore = mViewModel->CurrentExtensionList.Value();
    const std::string pathBefore = BeginLoad(bundleID);
    if (!co_await LoadShower(bundleID)) {
        // The failed shower is unloaded first, since unloading clears the view model and would
        // wipe the path and links restored after it. `Resume` then thaws the model frozen above,
        // which is still on top.
        GiveUpLoad();
        mViewModel->LoadModelPath = pathBefore;
        mViewModel->CurrentExtensionList.SetValue(linksBefore);
        if (!mStack.empty())
            Resume();
        co_return false;
    }
    // Emptying `mLoading` makes `CurrentModelControl` give the top of the stack again, so the name
    // logged next is that of the model just pushed.
    Push(std::exchange(mLoading, nullptr));
    Log::Info("bundle名称：{}", currentBundleName());
    HideWaitPage();
    mViewModel->LoadModelCompleted();
    co_return true;
}

/// Gives the path that the view model held.
std::string AnatomyManager::BeginLoad(const std::string& bundleID) {
    mViewModel->LoadReset();
    // The strip holds the links of the model that is shown, and those lead to one of its own or else away from it. So
    // a model is framed with the same windows whether it was opened first or from the strip of another.
    if (!bundleID.contains(SubModelMark))
        mViewModel->CurrentExtensionList.SetValue(RowsOf(nullptr));
    mViewModel->CurrentSelectedCount.SetValue(-1);
    mViewModel->CmdStackCount.SetValue(-1);
    mShowsWaitPage = true;
    ShowWindow(WaitPage);
    return std::exchange(mViewModel->LoadModelPath, bundleID);
}

/// Leaves the shower in `mLoading`, also after a failure. Gives whether it has loaded; if not, one line of the log
/// says why.
Task<bool> AnatomyManager::LoadShower(std::string bundleID) {
    std::shared_ptr<BundleInfoData> record;
    co_await mModelLoader->LoadAsyn(bundleID,
                                    {this, [this](float progress) { mProgress->Progress.SetValue(progress); }},
                                    [&record](std::shared_ptr<BundleInfoData> read) { record = std::move(read); });
    // The loader has said why.
    if (!record)
        co_return false;
    const auto kind = ParseKind(record->Type);
    if (!kind) {
        // The loader has already taken the folder in, and there is no shower yet that `GiveUpLoad`
        // could unload.
        mModelLoader->Unload(bundleID);
        Log::Error("{}: there is no display kind \"{}\"", bundleID, record->Type);
        co_return false;
    }
    // Set before the assets are loaded, so that `Update` reaches the shower meanwhile and
    // `GiveUpLoad` finds it after a failure.
    const Shower shower = mLoading = MakeShower(*kind);
    shower->modelType = *kind;
    Equip(*shower, bundleID, record);
    Result<> loaded;
    try {
        loaded = co_await shower->LoadAsynAllAssets();
    } catch (const std::exception& error) {
        // An exception becomes an ordinary failure, so that `SwitchTo` still takes its way back to
        // the model before.
        loaded = Fail("{}: {}", bundleID, error.what());
    }
    if (!loaded)
        Log::Error("{}", loaded.error());
    co_return loaded.has_value();
}

void AnatomyManager::GiveUpLoad() {
    if (const Shower shower = std::exchange(mLoading, nullptr))
        shower->Unload();
    HideWaitPage();
}

void AnatomyManager::HideWaitPage() {
    // The flag is cleared as it is read, so a second call does not hide the page again.
    if (std::exchange(mShowsWaitPage, false))
        HideWindow(WaitPage);
}

// A root model empties the stack before it goes in. A sub-model keeps what is there; at
// `MostModels` the newest gives way, so that A, child 1, child 2 becomes A, child 1, child 3 at a
// limit of three.
void AnatomyManager::Push(Shower shower) {
    if (!IsSubModel(*shower)) {
        ClearChildModelShower();
    } else if (mStack.size() == MostModels) {
        Pop()->Unload();
        // Unloading has cleared the view model.
        shower->Publish();
    }
    mStack.push_back(shower);
    SetModelInfo(*shower);
}

void AnatomyManager::BringToTop(Shower shower) {
    // Taken out first, or the loop below would unload the very model that is wanted. With A and
    // child 1 on the stack, a return to A unloads child 1; with A, child 1 and child 2, a return
    // to child 1 gives A, child 2, child 1.
    std::erase(mStack, shower);
    while (!IsSubModel(*shower) && !mStack.empty())
        Pop()->Unload();
    mStack.push_back(std::move(shower));
    AnnounceReturn();
}

void AnatomyManager::BackOff() {
    // The last model has nothing below it to return to, and during a load the top is frozen and
    // may yet be needed by `Resume`.
    if (mStack.size() < 2 || mShowsWaitPage)
        return;
    Pop()->Unload();
    AnnounceReturn();
}

void AnatomyManager::AnnounceReturn() {
    // Raises the same reset and completion as a fresh load, so that listeners need not tell the
    // two apart.
    Resume();
    mViewModel->LoadReset();
    mViewModel->LoadModelCompleted();
}

/// Brings the frozen top model back as it first was.
void AnatomyManager::Resume() {
    const Shower shower = mStack.back();
    shower->UnFreeze();
    // Before the markers are made, which cannot be placed on a hidden part.
    mMessenger->Broadcast(AnatomyMessageType::RESET);
    SetModelInfo(*shower);
    Log::Info("<color=green>{}</color>", shower->BundleID);
}

void AnatomyManager::SetModelInfo(const ModelShowerBase& shower) {
    mViewModel->ModelStackCount.SetValue(static_cast<int>(mStack.size()));
    mViewModel->LoadModelPath = shower.ModelPath;
    // A sub-model leaves the strip as it is, so the links of its root stay in reach.
    if (!IsSubModel(shower))
        mViewModel->CurrentExtensionList.SetValue(RowsOf(shower.ModelLinkInfoList));
    mViewModel->CurrentModelInfomation = shower.ModelInfomation;
    mViewModel->ModelInfo.SetValue(shower.ModelInfomation);
    if (mMarkPointCtrl)
        mMarkPointCtrl->Initialize(shower.ModelHotPointList);

    const auto& points = shower.ModelHotPointList;
    const auto& descriptions = shower.ModelExtensionInfoList;
    const bool hasMarks = mViewModel->SetEnableMarkpoint && points && points->ContainsType("MK");
    mViewModel->SetEnableHotpoint(points && points->ContainsType("HT"));
    mViewModel->SetEnableMarkpoint(hasMarks);
    // Marks and the menu button exclude each other: with an "MK" point the button is off even if
    // there are descriptions.
    mViewModel->SetEnableMemuBtn(!hasMarks && descriptions && !descriptions->InfoList.empty());
}

void AnatomyManager::ClearChildModelShower() {
    if (mStack.empty())
        return;
    while (!mStack.empty())
        Pop()->UnloadRoot();
    Log::Info("=====stackModelControl is Clear");
    mViewModel->CurrentModelInfomation = nullptr;
    // Comes last, when the showers have been popped and unloaded.
    Builtin::ReleaseUnused();
}

void AnatomyManager::Unload() {
    // Routines are stopped before the rest is cleared, so that a load under way cannot go on and
    // push its shower onto the emptied stack. That shower is still in `mLoading`, where
    // `GiveUpLoad` finds it.
    StopRoutines();
    mTurns.clear();
    GiveUpLoad();
    if (mStack.empty())
        return;
    while (!mStack.empty())
        Pop()->Unload();
    mViewModel->CurrentModelInfomation = nullptr;
    mViewModel->ModelStackCount.SetValue(0);
}

// Reaches the loader alone: a shower of that id on the stack is not popped.
void AnatomyManager::Unload(const std::string& bundleID) {
    mModelLoader->Unload(bundleID);
    mViewModel->CurrentModelInfomation = nullptr;
}

AnatomyManager::Shower AnatomyManager::Pop() {
    // The stack must not be empty; the callers check this first. Unloading is left to them, as
    // some need `UnloadRoot` instead.
    Shower top = std::move(mStack.back());
    mStack.pop_back();
    // A click that it is still handling may be what has led here.
    World::KeepUntilEndOfFrame(top);
    return top;
}

ModelShowerBase* AnatomyManager::CurrentModelControl() const {
    // A shower being loaded comes before the top of the stack. With neither there, this gives
    // null, which the callers test for.
    return mLoading || mStack.empty() ? mLoading.get() : mStack.back().get();
}

std::string AnatomyManager::currentBundleName() const {
    const ModelShowerBase* current = CurrentModelControl();
    return current ? current->ModelIdentifier() : std::string();
}

void AnatomyManager::Update() {
    if (mMarkPointCtrl)
        mMarkPointCtrl->Update();
    if (ModelShowerBase* current = CurrentModelControl())
        current->Update();
}

} // namespace soma::anatomy
