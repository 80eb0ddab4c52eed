#pragma once

#include "anatomy/AnatomyViewModel.h"
#include "anatomy/panels/SystemToolBar.h"
#include "anatomy/showers/ModelShowerBase.h"
#include "shell/core/PSceneBase.h"

namespace soma {

/// The anatomy viewer as the review builds open it, on the model that was picked from the account's list. It answers
/// a click on a part with its information, and one on a hotpoint with its menu.
class AnatomyScene : public PSceneBase {
public:
    AnatomyScene();

    void InitScene() override;
    Routine OpenScene() override;
    void UnloadScene() override;

    /// From when its windows are up and models may be loaded, until it is unloaded.
    bool IsOpen() const { return mIsOpen; }
    /// The modes and undo are only for the kinds of model that have parts to work on.
    static void OfferModes();

protected:
    /// The opening that all viewer scenes share: bundles, camera, windows and the model manager.
    Routine OpenViewer();
    virtual void ShowUI();
    /// Hides what `ShowUI` and the model's windows have shown.
    static void HideUI();
    /// For `ClickObject`. A second click on the same object does nothing until the first is forgotten.
    void LoadSelectData(SceneObject* clicked);
    void ForgetClick() { mLastObject = nullptr; }
    virtual void AnswerClick(const anatomy::ModelShowerBase& model, const std::string& name);

    std::vector<std::string> assetBundles{"bundles/ui/common", "bundles/ui/anatomy/windows",
                                          "bundles/ui/anatomy/specialui"};
    Handle<anatomy::AnatomyViewModel> anatomyViewModel;
    std::unique_ptr<anatomy::SystemToolBar> systemToolBar;
    /// Whether the viewer's exit ends the program, as in the builds that show nothing else.
    bool exitEndsProgram = false;

private:
    void ShowHotpointMenu(const anatomy::ModelShowerBase& model, const std::string& id);
    void ShowPartInformation(const anatomy::ModelShowerBase& model, const std::string& name);
    void ReturnToList();
    void QuitProgram();

    bool mIsOpen = false;
    Handle<SceneObject> mLastObject;
    /// The hotpoints whose rows the menu shows.
    std::vector<std::string> mHotIds;
};

} // namespace soma
