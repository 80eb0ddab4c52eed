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
    /// Keeps the open summary in the room that the bars above leave, as they move.
    void Update() override;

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
    /// Rests the summary box on whatever is topmost below it. Where the bars above leave too little room, it takes the
    /// link strip's place while it is open, and it is never higher than the room.
    void PlaceSummary();
    /// In the bottom panel's units: how high the summary may reach, so that the tools above it clear the bars.
    float SummaryCeiling();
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

    /// What the open summary's text asks for.
    float mSummaryHeight = 0;
    bool mHasSummary = false;
    /// Whether the model's kind answers the five operations.
    bool mHasOperations = false;
};

} // namespace soma::anatomy
