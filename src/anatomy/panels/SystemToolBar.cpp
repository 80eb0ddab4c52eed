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

SystemToolBar::SystemToolBar() : mBar(PutOnCanvas("UI/SystemToolBar")), mNamePanel(PutOnCanvas("UI/SimpleNamePanel")) {
    mHideUI = mBar->Find("Toggle_界面")->Get<Toggle>();
    mHideUI->OnValueChanged.Add(this, &SystemToolBar::SetUIHidden);
    mPen = mBar->Find("Button_画笔")->Get<Button>();
    mPen->OnClick.Add(this, &SystemToolBar::OpenPen);
    NoteController::Instance().OnClose.Add(this, &SystemToolBar::Show);

    auto& viewModel = ViewModelBinder::Add<AnatomyViewModel>();
    viewModel.ModelInfo.AddListener(this, &SystemToolBar::UpdatePanel);
    SetSystemToolBar(viewModel);
}

void SystemToolBar::SetSystemToolBar(AnatomyViewModel& viewModel) const {
    viewModel.systemToolPos = RectTransform::Of(*mBar).AnchoredPosition();
    viewModel.systemToolItemHeight = RectTransform::Of(mPen->Owner()).Height() + mBar->Get<LayoutGroup>()->gap.y;
    // Last, as its listeners read the other two.
    viewModel.systemToolCount.SetValue(mBar->ChildCount());
}

void SystemToolBar::SetTool(bool show) {
    mBar->SetActive(show);
}

void SystemToolBar::Dispose() {
    for (SceneObject* object : {mBar.Get(), mNamePanel.Get()})
        if (object)
            object->DestroyNow();
    EndLife();
}

void SystemToolBar::UpdatePanel(const std::shared_ptr<ModelInfomation>& info) {
    if (info)
        mNamePanel->GetInChildren<Text>()->text = info->NameCN;
}

void SystemToolBar::SetUIHidden(bool hidden) {
    RectTransform& rect = RectTransform::Of(*mNamePanel);
    const Vec2 from = rect.AnchoredPosition();
    mSlide.Kill();
    mSlide = Tween::Value(rect, from, {from.x, hidden ? 0 : NameOffScreen}, SlideSeconds,
                          [&rect](Vec2 position) { rect.SetAnchoredPosition(position); });

    mHideUI->Owner().GetInChildren<Text>()->text = hidden ? "显示界面" : "隐藏界面";
    mPen->Owner().SetActive(!hidden);
    SimpleContext::Get<AnatomyUIController>()->OnHideUI(hidden);
}

void SystemToolBar::OpenPen() {
    SimpleContext::Get<AnatomyUIController>()->OnNote();
    SetTool(false);
}

} // namespace soma::anatomy
