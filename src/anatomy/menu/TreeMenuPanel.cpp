/*
 * Slides a menu window between a place below the screen and one fitted into the free room on it.
 * `UpdateView` slides it in and keeps the data, `ShowView` fills the list from that data, and
 * `HideView` drops it. `MenuListActive` is the shared switch: `Show` sets it, `SlideOut` clears
 * it, and `Update` and `FollowInfoPanel` move the window only while it is set. `InitView` has to
 * run first, since it creates the controller and measures the full height that `Fit` needs.
 */
#include "anatomy/menu/TreeMenuPanel.h"

#include "anatomy/panels/ShortCanvas.h"
#include "engine/assets/Builtin.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/World.h"
#include "framework/binding/ViewModelBinder.h"
#include "framework/services/SimpleContext.h"

namespace soma::anatomy {

TreeMenuPanel::TreeMenuPanel()
    : AnimationUIViewBase(UIViewType::Popup), anatomyViewModel(ViewModelBinder::Add<AnatomyViewModel>()) {}

void TreeMenuPanel::InitView() {
    RectTransform& rect = RectTransform::Of(*UIObject);
    mFullHeight = rect.Height();
    // The position is that of the window's middle, so minus half the height puts it just below the
    // bottom edge: 600 high, it sits at -300 and reaches from -600 to 0.
    rect.SetAnchoredPosition({-rect.AnchoredPosition().x, -rect.Height() / 2});
    treeMenuController = std::make_shared<TreeMenuController>(Child<RecyclingList>("Scroll View"),
                                                              Builtin::Load<Template>("TreeMenuCellButton"));
    // The locator gets a bare pointer. The panel's shared pointer is what keeps the controller
    // alive.
    SimpleContext::Regist(TreeMenuController::ServiceID, treeMenuController.get());
    treeMenuController->ButtonClickEvent = [](const Any& picked) {
        // Both pointers are followed unchecked, so the event must carry a `TreeMenuCell` that
        // already has its row.
        const TreeMenuData& row = *picked.Get<TreeMenuCell>()->treeMenuData;
        Log::Info("名称：{}，数据值：{}", row.Name, row.Value);
    };
    Child("Image/Button_关闭").SetActive(false);
    OnClick("Image/Button_close", &TreeMenuPanel::Hide);

    anatomyViewModel->ClickedObjState.Add(treeMenuController.get(), &TreeMenuController::ClickObjectToOtherState);
    anatomyViewModel->LoadReset.Add(this, &TreeMenuPanel::Hide);
    // Off until `Show`, or `Update` would lift the window into view.
    anatomyViewModel->MenuListActive.SetValue(false);
    anatomyViewModel->AnatomyInfoPanelHeight.AddListener(this, &TreeMenuPanel::FollowInfoPanel);
}

void TreeMenuPanel::UpdateView(const Any& data) {
    Show();
    treeMenuController->Clear();
    if (!data)
        return;
    AnimationUIViewBase::UpdateView(data);
    const auto* table = data.As<std::shared_ptr<TreeMenuDataList>>();
    // Data of another type gives null here, and `ShowView` then loads nothing.
    menuDataList = table ? *table : nullptr;
}

void TreeMenuPanel::ShowView(const Action<>& action) {
    if (menuDataList)
        treeMenuController->LoadData(menuDataList->InfoList);
    AnimationUIViewBase::ShowView(action);
}

void TreeMenuPanel::HideView(const Action<>& action) {
    menuDataList.reset();
    anatomyViewModel->MenuListActive.SetValue(false);
    AnimationUIViewBase::HideView(action);
}

void TreeMenuPanel::Dispose() {
    // With the controller go its handlers and its entry in the locator.
    if (treeMenuController)
        treeMenuController->Dispose();
    // If one of the controller's handlers led here, it can still finish on a live object.
    World::KeepUntilEndOfFrame(std::exchange(treeMenuController, nullptr));
    AnimationUIViewBase::Dispose();
}

void TreeMenuPanel::Update() {
    // During a slide the tween owns the position. Otherwise the place is worked out anew on each
    // update, which follows changes of the bars and of the scale.
    if (anatomyViewModel->MenuListActive.Value() && !mSlide.IsPlaying())
        RectTransform::Of(*UIObject).SetAnchoredPosition({RectTransform::Of(*UIObject).AnchoredPosition().x, Fit()});
}

void TreeMenuPanel::Show() {
    SlideTo(Fit(), 0.12f);
    anatomyViewModel->MenuListActive.SetValue(true);
}

void TreeMenuPanel::Hide() {
    SlideOut();
    anatomyViewModel->MarkUIBtnActive(false);
    anatomyViewModel->HotUIBtnActive(false);
    anatomyViewModel->AnimUIBtnActive(false);
    anatomyViewModel->MenuUIBtnActive(false);
}

void TreeMenuPanel::SlideOut() {
    // Far enough to take its shadow along.
    constexpr float Shadow = 40;
    treeMenuController->Clear();
    // For a height of 600 the middle goes to -340, which leaves the top edge 40 below the screen.
    SlideTo(-RectTransform::Of(*UIObject).Height() / 2 - Shadow, 0.22f);
    anatomyViewModel->MenuListActive.SetValue(false);
}

// Sets the height as well, so the result is only right together with that height. Say the scale is
// 2, the screen starts at 0 and the bars end at 2000 pixels: `top` is 1000 - 12 = 988. Above an
// information panel of 300 that leaves 688. A full height of 600 is kept and gives 300 + 300 =
// 600; one of 800, in the panel's column, shrinks to 688 and gives 644.
float TreeMenuPanel::Fit() {
    constexpr float Gap = 12;
    RectTransform& rect = RectTransform::Of(*UIObject);
    const Canvas* canvas = Canvas::RootOf(*UIObject);
    const float scale = canvas ? canvas->ScaleFactor() : 1;
    const Rect screen = RectTransform::Of(canvas ? canvas->Owner() : *UIObject).ScreenRect();
    const Rect across = rect.ScreenRect();
    const float bars = LowestBottom(
        {"AnatomyModelButton", "AnatomyToolBar/Frame", "AnimationPlayPanel", "AnimationHeartPlayPanel/Frame"}, across,
        screen.max.y - ScreenEdge * scale);
    // In canvas units from the bottom of the screen, as the menu is placed.
    const float top = (bars - screen.min.y) / scale - Gap;
    // On the information panel, unless that lies in another column and the full menu would not fit above it.
    float bottom = anatomyViewModel->AnatomyInfoPanelHeight.Value();
    // Getting the limit itself back is taken to mean that the panel is not in the menu's column.
    const bool besidePanel = LowestBottom({"AnatomyInfoPanel/BottomPanel"}, across, screen.max.y) == screen.max.y;
    if (besidePanel && top - bottom < mFullHeight)
        bottom = ScreenEdge;
    // Without any room the height becomes 0, not negative.
    rect.SetHeight(std::max(std::min(mFullHeight, top - bottom), 0.f));
    return bottom + rect.Height() / 2;
}

void TreeMenuPanel::SlideTo(float y, float seconds) {
    RectTransform& rect = RectTransform::Of(*UIObject);
    const Vec2 from = rect.AnchoredPosition();
    // An unfinished slide is stopped first, so that two tweens do not write the same position. The
    // new one goes on from wherever the window is.
    mSlide.Kill();
    mSlide = Tween::Value(rect, from, {from.x, y}, seconds, [&rect](Vec2 now) { rect.SetAnchoredPosition(now); });
}

// Replaces a slide that is still heading for a place worked out with the old panel height, which
// `Update` would let run to its end.
void TreeMenuPanel::FollowInfoPanel() {
    if (anatomyViewModel->MenuListActive.Value())
        SlideTo(Fit(), 0);
}

} // namespace soma::anatomy
