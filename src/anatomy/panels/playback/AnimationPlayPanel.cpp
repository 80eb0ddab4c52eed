/*
 * Runs the play bar on top of the shared AnimationViewModel. The buttons only ask the model to
 * play or pause; its IsAnimationPlay value comes back to PlayAnimation, which swaps the two
 * buttons. UpdateView starts a single clip or offers the menu, while ShowView and ShownAgain open
 * the extra window that the clip table names. InitView must come before these, as it fetches the
 * model that they use.
 */
#include "anatomy/panels/playback/AnimationPlayPanel.h"

#include "anatomy/AnatomyViewModel.h"
#include "anatomy/menu/ModelMenuMsgControl.h"
#include "anatomy/menu/TreeMenuCell.h"
#include "anatomy/panels/ShortCanvas.h"
#include "anatomy/panels/ViewerControls.h"
#include "engine/scene/World.h"
#include "framework/binding/ViewModelBinder.h"
#include "ui/UIEventCode.h"

namespace soma::anatomy {

void AnimationPlayPanel::InitView() {
    AnimationUIViewBase::InitView();
    mAnimation = ViewModelBinder::Add<AnimationViewModel>();
    mAnimation->IsAnimationPlay.AddListener(this, &AnimationPlayPanel::PlayAnimation);
    mAnimation->Reset.Add(this, &AnimationPlayPanel::OnReset);

    mSlider = Child<SeekSlider>("Slider");
    mSlider->OnReleased.Add(this, &AnimationPlayPanel::ResumeAfterSeek);
    OnClick("Button_Play", &AnimationPlayPanel::Play);
    OnClick("Button_Pause", &AnimationPlayPanel::Pause);
    OnClick("Button_close", [] {
        ViewModelBinder::Add<AnatomyViewModel>().AnimUIBtnActive(false);
        Log::Info("关闭！！！！！！！！！！！！");
    });
}

void AnimationPlayPanel::UpdateView(const Any& uiData) {
    AnimationUIViewBase::UpdateView(uiData);
    OnListButtonEnable();
}

void AnimationPlayPanel::Update() {
    const SceneObject* tools = World::Find("AnatomyToolBar/Frame");
    const bool under = tools && IsShortCanvas(*UIObject);
    // Offsets count down from the top, so the bar stands at -272 when the tool bar takes the row
    // above it, and at -148 otherwise. Set in each update, it follows a resized window.
    RectTransform::Of(*UIObject).SetAnchoredPosition({ScreenEdge, -(under ? ThirdRowTop : SecondRowTop)});
}

void AnimationPlayPanel::ShowView(const Action<>& action) {
    AnimationUIViewBase::ShowView(action);
    // After this bar has been listed, so that the window for choosing a clip, which waits for an answer, is above it.
    SetUIByModel();
    Log::Info("动画播放进度显示！");
    // Takes the buttons from the model's present state, whatever an earlier Close left them
    // showing.
    PlayAnimation(mAnimation->IsAnimationPlay.Value());
}

void AnimationPlayPanel::ShownAgain(const Action<>& action) {
    SetUIByModel();
    AnimationUIViewBase::ShownAgain(action);
}

void AnimationPlayPanel::HideView(const Action<>& action) {
    Close();
    AnimationUIViewBase::HideView(action);
    // The name is kept, so the next SetUIByModel can still compare it with what the table then
    // asks for.
    if (!mAnimUIName.empty())
        HideWindow(mAnimUIName);
}

void AnimationPlayPanel::FreezeView() {
    Close();
    AnimationUIViewBase::FreezeView();
}

void AnimationPlayPanel::Dispose() {
    // The model is unset if the panel is disposed before InitView has run.
    if (mAnimation)
        mAnimation->Stop();
    AnimationUIViewBase::Dispose();
}

void AnimationPlayPanel::OnListButtonEnable() {
    const auto& clips = mAnimation->AnimListInfo;
    // Two clips or more wait for a pick in the menu. One clip, an empty table or no table goes
    // straight to Play.
    const bool hasChoice = clips && clips->InfoList.size() > 1;
    if (hasChoice)
        ShowAnimMenu();
    else
        Play();
    // Closing the menu closes this panel too.
    Child("Button_close").SetActive(!hasChoice);
}

void AnimationPlayPanel::ShowAnimMenu() {
    ModelMenuMsgControl& menu = ModelMenuMsgControl::Instance();
    menu.SendMsgBy(menu.GetListByAnimation(mAnimation->AnimListInfo), {}, nullptr,
                   {this, &AnimationPlayPanel::PickClip});
}

void AnimationPlayPanel::PickClip(const Any& cell) {
    // A message that carries anything but a menu cell is ignored.
    if (const auto* picked = cell.Get<TreeMenuCell>())
        mAnimation->OnSetAnimClipName(picked->treeMenuData->Id);
}

void AnimationPlayPanel::SetUIByModel() {
    const auto clips = mAnimation->AnimListInfo;
    std::string wanted;
    if (clips) {
        Log::Info("========动画数量：{}", clips->InfoList.size());
        Log::Info("{}", mAnimUIName);
        // Only the first entry's Content is read. When it names this very panel there is no extra
        // window to open, or the panel would open itself.
        if (!clips->InfoList.empty() && clips->InfoList.front()->Content != UIPrefabName())
            wanted = clips->InfoList.front()->Content;
    }
    // Going from window A to B hides A and then shows B; going from A to none just hides A. If the
    // table still names A, it is not hidden, only shown again with the present clips.
    if (!mAnimUIName.empty() && mAnimUIName != wanted) {
        Log::Info("========关闭名称：{}", mAnimUIName);
        HideWindow(mAnimUIName);
    }
    mAnimUIName = wanted;
    if (!wanted.empty())
        ShowWindow(wanted, clips);
}

void AnimationPlayPanel::Play() {
    if (!mAnimation->IsAnimationPlay.Value())
        mAnimation->Play();
}

void AnimationPlayPanel::Pause() {
    if (mAnimation->IsAnimationPlay.Value())
        mAnimation->Pause();
}

void AnimationPlayPanel::ResumeAfterSeek() {
    // Letting go of the handle does not start a clip whose IsAnimationPlay is false.
    if (mAnimation->IsAnimationPlay.Value())
        mAnimation->Play();
}

void AnimationPlayPanel::PlayAnimation(bool playing) {
    SetUnfolded(Child("Button_Play"), !playing);
    SetUnfolded(Child("Button_Pause"), playing);
}

void AnimationPlayPanel::OnReset() {
    // Show moves the handle silently, so going back to zero sends no seek request.
    mSlider->Show(0);
    mAnimation->Stop();
}

void AnimationPlayPanel::Close() {
    // Raises the model's Reset event, which runs OnReset here and any other listener. The buttons
    // are then set by hand, so they show the stopped state even if IsAnimationPlay did not change.
    mAnimation->Reset();
    PlayAnimation(false);
}

} // namespace soma::anatomy
