/*
 * Puts the bar and the name panel straight on the UI manager's canvas, and ties the bar's switch
 * and pen to the registered AnatomyUIController. The switch slides the name in or out, shows or
 * hides the pen, and then tells the controller. The pen hides the whole bar, which comes back
 * through the note controller's OnClose. The bar's place, item height and tool count go into the
 * shared view model for whoever lays out beside it.
 */
#include "anatomy/panels/SystemToolBar.h"

#include "anatomy/panels/AnatomyUIController.h"
#include "engine/canvas/layout/LayoutGroup.h"
#include "engine/canvas/text/Text.h"
#include "framework/binding/ViewModelBinder.h"
#include "framework/services/SimpleContext.h"
#include "media/notes/NoteController.h"
#include "resources/builtin/ResKit.h"
#include "ui/UIUtil.h"
#include "ui/managers/UIManager.h"

namespace soma::anatomy {
namespace {

constexpr float NameOffScreen = -50;
constexpr float SlideSeconds = 0.5f;

/// Over the normal windows and under the fixed ones and popups.
Handle<SceneObject> PutOnCanvas(std::string_view path) {
    const Handle<SceneObject> object = ResKit::LoadGameObject(path);
    UIUtil::AnchorUIChild(*UIManager::Instance().CanvasObject(), *object);
    object->SetSiblingIndex(1);
    return object;
}

} // namespace

SystemToolBar::SystemToolBar(std::string_view templatePath)
    : mViewModel(ViewModelBinder::Add<AnatomyViewModel>()),
      mBar(PutOnCanvas(templatePath)),
      mNamePanel(PutOnCanvas("UI/SimpleNamePanel")) {
    mHideUI = mBar->Find("Toggle_界面")->Get<Toggle>();
    // A member pointer to a virtual method calls the override, so a derived bar's own SetUIHidden
    // runs here.
    mHideUI->OnValueChanged.Add(this, &SystemToolBar::SetUIHidden);
    mPen = mBar->Find("Button_画笔")->Get<Button>();
    mPen->OnClick.Add(this, &SystemToolBar::OpenPen);
    NoteController::Instance().OnClose.Add(this, &SystemToolBar::Show);

    mViewModel->ModelInfo.AddListener(this, &SystemToolBar::UpdatePanel);
    mViewModel->systemToolPos = RectTransform::Of(*mBar).AnchoredPosition();
    // The step from one tool to the next: a pen 100 high with a gap of 20 gives 120. The pen must
    // have been found by now.
    mViewModel->systemToolItemHeight = RectTransform::Of(mPen->Owner()).Height() + mBar->Get<LayoutGroup>()->gap.y;
    // Last, as its listeners read the other two.
    PublishToolCount();
}

void SystemToolBar::PublishToolCount() const {
    mViewModel->systemToolCount.SetValue(
        static_cast<int>(std::ranges::count_if(mBar->Children(), &SceneObject::IsActive)));
}

void SystemToolBar::SetTool(bool show) {
    mBar->SetActive(show);
}

void SystemToolBar::Dispose() {
    // The destructor disposes again after an owner has done so, hence the check for objects
    // already gone.
    for (SceneObject* object : {mBar.Get(), mNamePanel.Get()})
        if (object)
            object->DestroyNow();
    EndLife();
}

void SystemToolBar::UpdatePanel(const std::shared_ptr<ModelInfomation>& info) {
    // Without a model the last name stays.
    if (info)
        mNamePanel->GetInChildren<Text>()->text = info->NameCN;
}

void SystemToolBar::SlideNamePanel(bool intoSight) {
    RectTransform& rect = RectTransform::Of(*mNamePanel);
    // The slide starts where the panel is now. Switched back halfway, at -20, it returns to -50
    // from there without a jump. The running slide is killed first, or two would set the position
    // in turn.
    const Vec2 from = rect.AnchoredPosition();
    mSlide.Kill();
    mSlide = Tween::Value(rect, from, {from.x, intoSight ? 0 : NameOffScreen}, SlideSeconds,
                          [&rect](Vec2 position) { rect.SetAnchoredPosition(position); });
}

void SystemToolBar::SetUIHidden(bool hidden) {
    SlideNamePanel(hidden);
    // The caption names what the next press will do, not the present state.
    mHideUI->Owner().GetInChildren<Text>()->text = hidden ? "显示界面" : "隐藏界面";
    mPen->Owner().SetActive(!hidden);
    SimpleContext::Get<AnatomyUIController>()->OnHideUI(hidden);
}

void SystemToolBar::OpenPen() {
    SimpleContext::Get<AnatomyUIController>()->OnNote();
    SetTool(false);
}

} // namespace soma::anatomy
