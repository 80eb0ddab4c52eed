/*
 * Fills and stacks the viewer's bottom window, driven by the shared view model. Changes in the
 * model info, the link rows, the stack count or the clicked part arrive as callbacks; each updates
 * its own controls, and what alters a height ends in PlaceSummary, which restacks name,
 * operations, link strip, summary and tools from the bottom up. Button clicks mostly go straight
 * to the controller, while links load a model through AnatomyManager. The controls must be found
 * before anything is wired or placed, because every later step uses their handles.
 */
#include "anatomy/panels/AnatomyInfoPanel.h"

#include <algorithm>
#include <limits>

#include "anatomy/manager/AnatomyManager.h"
#include "anatomy/menu/ModelMenuMsgControl.h"
#include "anatomy/panels/ShortCanvas.h"
#include "anatomy/panels/ViewerControls.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/core/Strings.h"
#include "ui/UIEventCode.h"

namespace soma::anatomy {
namespace {

constexpr const char* NoSummary = "暂无信息";
/// Two characters that cannot be seen.
constexpr const char* Indent = "<color=#FFFFFF00>缩进</color>";

constexpr float StripResting = 115;
constexpr float StripRaised = 160;
constexpr float SummaryGap = 8;
constexpr float BarGap = 12;
/// Below this the summary rather takes the link strip's place.
constexpr float LeastSummary = 100;

// Height of the object's top edge above its own anchor: an anchored y of 160 with a local top of
// 50 gives 210. Results compare only between objects anchored at the same height.
float TopOf(SceneObject& object) {
    const RectTransform& rect = RectTransform::Of(object);
    return rect.AnchoredPosition().y + rect.LocalRect().max.y;
}

} // namespace

void AnatomyInfoPanel::InitView() {
    FindControls();
    // Needs mStrip from FindControls, as it subscribes to the strip's picks.
    WireButtons();
    Layout::Rebuild(*UIObject);
    mSummary->text = NoSummary;
    SetBtnBackActive(false);
    OnReset();
    FollowViewModel();
}

void AnatomyInfoPanel::FindControls() {
    mName = Child<Text>("NameCN");
    mInfoIcon = Child("NameCN/InfoIcon");
    mInfoPanel = Child("InfoPanel");
    mSummary = Child<Text>("ContentTextArea");
    mStrip = Child<LinkStrip>("BottomPanel/Scroll View");
    mBack = Child<Button>("Button_back");
    mToolPanel = Child("ToolPanel");
    mButtonPanel = Child("ButtonPanel");
}

void AnatomyInfoPanel::WireButtons() {
    OnClick("NameCN", &AnatomyInfoPanel::ToggleSummary);
    OnClick("Button_CloseInfo", [this] { SetInfoPanelBgEnable(false); });
    OnClick("Button_Exit", [this] { mViewModel->AppQuit(); });
    Forward("Button_back", &AnatomyUIController::OnBackModel);
    mStrip->OnPicked.Add(this, &AnatomyInfoPanel::OpenLink);

    OnClick("Button_工具", [this] { ShowTools(true); });
    OnClick("Button_工具关闭", [this] { ShowTools(false); });
    Forward("Button_画笔", &AnatomyUIController::OnNote);
    Forward("Button_设置", &AnatomyUIController::OnSetUp);
    Forward("Button_Help", &AnatomyUIController::OnHelp);

    Forward("Button_隐藏选择", &AnatomyUIController::HideSelected);
    Forward("Button_孤立选择", &AnatomyUIController::HideOther);
    Forward("Button_透明选择", &AnatomyUIController::TransparentSelected);
    Forward("Button_透明其他", &AnatomyUIController::TransparentOther);
    Forward("Button_反选其他", &AnatomyUIController::SelectOther);
}

void AnatomyInfoPanel::FollowViewModel() {
    // The empty list is set before the handler is added, so this assignment builds no strip.
    mViewModel->CurrentExtensionList.SetValue(std::make_shared<LinkStrip::Rows>());
    mViewModel->CurrentExtensionList.OnValueChanged.Add(this, &AnatomyInfoPanel::UpdateIconListPanel);
    mViewModel->LoadModelCompleted.Add(this, &AnatomyInfoPanel::IsShowBbuttonPanel);
    mViewModel->LoadModelCompleted.Add(this, &AnatomyInfoPanel::ShowPlaceInStack);
    mViewModel->ModelInfo.AddListener(this, &AnatomyInfoPanel::UpdatePanel);
    mViewModel->InfoPanelVisible.AddListener(this, &AnatomyInfoPanel::SetInfoPanelBgEnable);
    // The summary and the tree menu take turns: upright they have the same place.
    mViewModel->MenuListActive.AddListener(this, [this](bool menuOpen) {
        if (menuOpen)
            SetInfoPanelBgEnable(false);
    });
    mViewModel->ModelStackCount.AddListener(this, &AnatomyInfoPanel::SetBackEnable);
    mViewModel->ClickAnatomyModelView.Add(this, &AnatomyInfoPanel::ClickObject);
    mViewModel->LoadReset.Add(this, &AnatomyInfoPanel::OnReset);
}

void AnatomyInfoPanel::HideView(const Action<>& action) {
    ViewerWindow::HideView(action);
    Log::Info("AnatomyInfoPanel 关闭=======");
}

void AnatomyInfoPanel::UpdatePanel(const std::shared_ptr<ModelInfomation>& info) {
    // Null info leaves the previous name and summary standing.
    if (!info)
        return;
    Log::Info("{}注释内容:{}", info->NameEN, info->Resume);
    mName->text = GetName(info->NameCN, info->NameEN);
    PlaceInfoIcon(*info);

    // A summary of blanks alone counts as none: the name can't be clicked and the box holds
    // NoSummary.
    mHasSummary = !strings::Trim(info->Resume).empty();
    Child<Button>("NameCN").SetInteractable(mHasSummary);
    mSummary->text = mHasSummary ? Indent + info->Resume : NoSummary;
    if (mHasSummary)
        Log::Info("内容行高{}", mSummary->PreferredHeight());
    // An open box takes the size of its new text.
    if (mInfoPanel->IsActive())
        SetInfoPanelBgEnable(mHasSummary);
    PlayAssets(*info);
}

void AnatomyInfoPanel::PlaceInfoIcon(const ModelInfomation& info) {
    const std::size_t chinese = strings::Length(info.NameCN);
    const std::size_t english = strings::Length(info.NameEN);
    // Guesses one font-size square per Chinese character and half a square per English one, for
    // the longer line. With size 30, 4 Chinese and 12 English characters give 12 / 2 * 30 = 180,
    // so the icon sits at -180 / 2 - 20 = -110 from the middle if the drawn text is no wider and
    // the line has room.
    const float estimate = mName->fontSize * static_cast<float>(english > chinese ? english / 2 : chinese);
    // Whatever the estimate, the icon neither covers the name nor leaves the line.
    const float width = std::min(std::max(estimate, mName->PreferredWidth()), mName->Transform().Width());
    mInfoIcon->SetActive(true);
    mInfoIcon->SetLocalPosition({-width / 2 - 20, 0, 0});
}

void AnatomyInfoPanel::PlayAssets(const ModelInfomation& info) {
    // Despite the plural name only audio is handled: the path is wrapped in a menu row of type
    // "AUDIO" and sent the way a pick from the menu would be.
    if (info.AudioPath.empty())
        return;
    auto row = std::make_shared<TreeMenuData>();
    row->Id = info.Id;
    row->Name = info.NameCN;
    row->Type = "AUDIO";
    row->Value = info.AudioPath;
    ModelMenuMsgControl::Instance().SendMsgBy(row, SimpleContext::Get<IMenuListMsg>());
}

void AnatomyInfoPanel::ToggleSummary() {
    if (!mHasSummary)
        return;
    const bool open = !mInfoPanel->IsActive();
    Log::Info("{}", ToText(open));
    SetInfoPanelBgEnable(open);
}

// Also called on a box that is already open, to measure new text and scroll back to the start.
// Closing goes through PlaceSummary as well, which unfolds a strip that had given way.
void AnatomyInfoPanel::SetInfoPanelBgEnable(bool open) {
    const bool wasOpen = mInfoPanel->IsActive();
    mInfoPanel->SetActive(open);
    if (!open) {
        PlaceSummary();
        return;
    }
    // The text gets 40 to 150 units and the frame adds 60, so the box asks for 100 to 210. Text of
    // 90 asks for 150; text of 300 asks for 210 and has to be scrolled.
    mSummaryHeight = std::clamp(mSummary->PreferredHeight(), 40.f, 150.f) + 60;
    Log::Info("{}", mSummaryHeight);
    Child<ScrollView>("InfoPanel").SetOffset({});
    PlaceSummary();
    // Only a real opening closes the tree menu. A refresh for new text leaves the menu alone.
    if (!wasOpen)
        HideWindow("MobileTreeMenuPanel");
}

void AnatomyInfoPanel::UpdateIconListPanel(const SharedList<std::shared_ptr<ModelExtensionInfo>>& rows) {
    SetBtnBackActive(false);
    mStrip->Show(rows ? *rows : LinkStrip::Rows(), mViewModel->LoadModelPath);
    // The strip has just been shown or hidden, which moves the floor the summary rests on.
    PlaceSummary();
}

void AnatomyInfoPanel::OpenLink(const std::string& folder) {
    // A provisional answer by the path's wording, given before the load; ShowPlaceInStack then
    // settles it by the stack count.
    if (folder.contains("child"))
        SetBtnBackActive(true);
    AnatomyManager::Instance().Load(folder, {this, &AnatomyInfoPanel::ShowPlaceInStack});
}

void AnatomyInfoPanel::ShowPlaceInStack() {
    // The first model on the stack has nothing to go back to, so a count of 1 switches the button
    // off and 2 switches it on.
    SetBtnBackActive(mViewModel->ModelStackCount.Value() > 1);
    if (const ModelShowerBase* model = AnatomyManager::Instance().CurrentModelControl())
        mStrip->Mark(model->ModelPath);
}

void AnatomyInfoPanel::SetBackEnable(int stackCount) {
    Log::Info("栈数量：{}", stackCount);
    SetBtnBackActive(stackCount > 1);
}

void AnatomyInfoPanel::SetBtnBackActive(bool active) {
    Log::Info("设置返回按钮为{}", ToText(active));
    SetAvailable(*mBack, active);
}

void AnatomyInfoPanel::IsShowBbuttonPanel() {
    const ModelShowerBase* model = AnatomyManager::Instance().CurrentModelControl();
    Log::Info("{}", model ? FullTypeName(typeid(*model)) : "");
    // With no current model the operations count as available.
    mHasOperations = !model || model->HasPartOperations();
}

// A null view means that no part was hit: the summary closes and the operations fold away. For a
// model without operations the click changes nothing here, not even an open summary.
void AnatomyInfoPanel::ClickObject(const IAnatomyModelView* view) {
    if (!mHasOperations)
        return;
    Log::Info("面板高度：{}", mSummary->PreferredHeight());
    if (!view)
        SetInfoPanelBgEnable(false);
    ShowOperations(view != nullptr);
}

void AnatomyInfoPanel::OnReset() {
    ShowTools(false);
    SetInfoPanelBgEnable(false);
    ShowOperations(false);
}

void AnatomyInfoPanel::ShowTools(bool show) {
    SetUnfolded(*mToolPanel, show);
    Child("ToolOpener").SetActive(!show);
}

void AnatomyInfoPanel::ShowOperations(bool show) {
    SetUnfolded(*mButtonPanel, show);
    // The strip moves before PlaceSummary, which reads its position to find the floor for the
    // summary.
    RectTransform::Of(mStrip->Owner()).SetAnchoredPosition({0, show ? StripRaised : StripResting});
    PlaceSummary();
    mViewModel->AnatomyInfoPanelHeight.SetValue(RectTransform::Of(Child("BottomPanel")).Height());
}

void AnatomyInfoPanel::Update() {
    if (mInfoPanel->IsActive())
        PlaceSummary();
}

// Measures both possible floors, picks one, then sizes the box and lifts the tools over it. With a
// ceiling of 300, a strip floor of 220 leaves 80, under the least 100, so the strip folds and the
// box drops to the floor over the operations. A strip floor of 180 leaves 120: the strip stays,
// and a box asking for 150 gets 120.
void AnatomyInfoPanel::PlaceSummary() {
    const bool open = mInfoPanel->IsActive();
    const float ceiling = open ? SummaryCeiling() : 0;
    // Folded operations no longer hold anything up, so the name line's top serves as the floor.
    const float overOperations = TopOf(mButtonPanel->IsCollapsed() ? Child("NamePanel") : *mButtonPanel) + SummaryGap;
    const bool hasStrip = mStrip->Owner().IsActive();
    const float overStrip = hasStrip ? TopOf(mStrip->Owner()) + SummaryGap : overOperations;
    const bool stripGivesWay = open && hasStrip && ceiling - overStrip < std::min(mSummaryHeight, LeastSummary);
    SetUnfolded(mStrip->Owner(), !stripGivesWay);
    const float bottom = stripGivesWay ? overOperations : overStrip;
    RectTransform& summary = RectTransform::Of(*mInfoPanel);
    summary.SetAnchoredPosition({0, bottom});
    if (open)
        summary.SetSizeDelta({0, std::max(std::min(mSummaryHeight, ceiling - bottom), LeastSummary)});
    // Comes last, because the tools are placed by the summary's new top.
    PlaceTools();
}

float AnatomyInfoPanel::SummaryCeiling() {
    const RectTransform& panel = RectTransform::Of(Child("BottomPanel"));
    const Rect area = panel.ScreenRect();
    const Canvas* canvas = Canvas::RootOf(*UIObject);
    const float scale = canvas ? canvas->ScaleFactor() : 1;
    const float bars =
        LowestBottom({"AnatomyModelButton", "SystemToolBar(Clone)", "ARSystemToolBar(Clone)", "AnatomyToolBar/Frame"},
                     area, std::numeric_limits<float>::max());
    // No bar found, or no area laid out yet, means no limit: the strip keeps its place and the box
    // gets the height it asks for.
    if (bars == std::numeric_limits<float>::max() || area.IsEmpty())
        return std::numeric_limits<float>::max();
    // The taller of opener and tool panel is reserved, so unfolding the tools doesn't change the
    // ceiling through the shorter one.
    const float tools =
        std::max(RectTransform::Of(Child("ToolOpener")).Height(), RectTransform::Of(*mToolPanel).Height());
    // Screen pixels above the panel's lower edge become canvas units before the gaps come off.
    // Bars 1000 pixels up at scale 2 give 500; less 12, tools of 60 and 8, the ceiling is 420.
    return (bars - area.min.y) / scale - BarGap - tools - SummaryGap;
}

void AnatomyInfoPanel::PlaceTools() {
    const float bottomTop = RectTransform::Of(Child("BottomPanel")).Height();
    const float summaryTop = mInfoPanel->IsActive() ? TopOf(*mInfoPanel) : 0;
    // An offset from the bottom panel's top. With that top at 200 and the summary's at 330 the
    // tools rise 130 + 8 = 138; with the summary closed they rise 8.
    const Vec2 above{0, std::max(bottomTop, summaryTop) - bottomTop + SummaryGap};
    for (const char* tools : {"ToolOpener", "ToolPanel"})
        RectTransform::Of(Child(tools)).SetAnchoredPosition(above);
}

} // namespace soma::anatomy
