#pragma once

#include "anatomy/panels/LinkStrip.h"
#include "anatomy/panels/ViewerWindow.h"
#include "engine/canvas/text/Text.h"

namespace soma::anatomy {

/// The bottom window: the name and summary of what is on display, the link strip, and the operations on a selection.
class AnatomyInfoPanel : public ViewerWindow {
public:
    void InitView() override;
    void HideView(const Action<>& action) override;

private:
    void FindControls();
    void WireButtons();
    void FollowViewModel();

    void UpdatePanel(const std::shared_ptr<ModelInfomation>& info);
    void PlaceInfoIcon(const ModelInfomation& info);
    static void PlayAssets(const ModelInfomation& info);
    void ToggleSummary();
    void SetInfoPanelBgEnable(bool open);

    void UpdateIconListPanel(const SharedList<std::shared_ptr<ModelExtensionInfo>>& rows);
    void OpenLink(const std::string& folder);
    /// Brings the back button and the lit icon in line with the model that is shown.
    void ShowPlaceInStack();
    void SetBackEnable(int stackCount);
    void SetBtnBackActive(bool active);

    void IsShowBbuttonPanel();
    void ClickObject(const IAnatomyModelView* view);
    void OnReset();
    /// The pen, the settings and the help, in place of the button that opens them.
    void ShowTools(bool show);
    void ShowOperations(bool show);
    /// Rests the summary box on whatever is topmost below it.
    void PlaceSummary();
    /// Over the summary box while it is open.
    void PlaceTools();

    Handle<Text> mName;
    Handle<SceneObject> mInfoIcon;
    Handle<SceneObject> mInfoPanel;
    Handle<Text> mSummary;
    Handle<LinkStrip> mStrip;
    Handle<Button> mBack;
    Handle<SceneObject> mToolPanel;
    Handle<SceneObject> mButtonPanel;

    bool mHasSummary = false;
    /// Whether the model's kind answers the five operations.
    bool mHasOperations = false;
};

} // namespace soma::anatomy
