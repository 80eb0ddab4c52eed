#pragma once

#include "anatomy/showers/ModelShowerBase.h"
#include "framework/binding/ProgressViewModel.h"
#include "framework/messenger/IMessenger.h"
#include "framework/singletons/MonoSingleton.h"

namespace soma::anatomy {

/// Keeps the models the user has walked through; only the top one is shown and takes input. A folder with "child" in
/// its path is stacked on the model before it, and any other replaces the stack.
class AnatomyManager : public MonoSingleton<AnatomyManager> {
public:
    /// One more takes the place of the top one.
    static constexpr std::size_t MostModels = 16;

    /// Takes the registered `IModelLoader`, `IMessenger` and, if there is one, `IMarkPointCtrl`. Call it before `Load`.
    void OnInitialized();

    /// `bundleID` is a model folder's path or address. A load that is asked for during another waits its turn. After a
    /// failure, which is logged, the model before is back.
    ///
    /// `action` runs two frames after a fresh load; at once for a model on the stack, and after a failure.
    virtual void Load(std::string bundleID, Action<> action = {});
    /// The same, to be awaited.
    virtual Routine LoadAsyn(std::string bundleID, Action<> action = {});
    bool IsLoading() const { return !mTurns.empty(); }
    /// Unloads the top model and brings back the one below. Does nothing without one, or during a load.
    void BackOff();
    /// Unloads every model. Loads that are under way are given up, and their actions do not run.
    virtual void Unload();
    /// Makes the loader forget one folder; what is shown stays.
    virtual void Unload(const std::string& bundleID);
    virtual void OnReset() {}

    /// Null when there is none. It is good until the end of the frame.
    ModelShowerBase* CurrentModelControl() const;
    /// The current model's identifier, or empty.
    std::string currentBundleName() const;

protected:
    void Update() override;

private:
    using Shower = std::shared_ptr<ModelShowerBase>;
    class Turn;

    Routine Run(std::string bundleID, Action<> action);
    Task<bool> SwitchTo(std::string bundleID);
    std::string BeginLoad(const std::string& bundleID);
    Task<bool> LoadShower(std::string bundleID);
    void GiveUpLoad();
    void HideWaitPage();
    void BringToTop(Shower shower);
    void Push(Shower shower);
    void Resume();
    void AnnounceReturn();
    void SetModelInfo(const ModelShowerBase& shower);
    void ClearChildModelShower();
    Shower Pop();

    Handle<IMarkPointCtrl> mMarkPointCtrl;
    Handle<IModelLoader> mModelLoader;
    Handle<IMessenger> mMessenger;
    Handle<AnatomyViewModel> mViewModel;
    Handle<ProgressViewModel> mProgress;

    /// From the bottom. All but the top one are frozen, and that too during a load.
    std::vector<Shower> mStack;
    /// Being built, and not yet on the stack.
    Shower mLoading;
    bool mShowsWaitPage = false;
    /// The load that is running, and those that wait for it.
    std::vector<const Turn*> mTurns;
};

} // namespace soma::anatomy
