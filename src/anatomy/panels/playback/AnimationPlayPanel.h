#pragma once

#include "anatomy/panels/AnimationUIViewBase.h"
#include "anatomy/panels/playback/SeekSlider.h"

namespace soma::anatomy {

/// Play, pause and seek. One clip starts at once; several are offered in the tree menu.
class AnimationPlayPanel : public AnimationUIViewBase {
public:
    AnimationPlayPanel() : AnimationUIViewBase(UIViewType::Popup) {}

    void InitView() override;
    void UpdateView(const Any& uiData) override;
    /// Under the model buttons, and on a short canvas under the anatomy tool bar that then shares their side.
    void Update() override;
    void ShowView(const Action<>& action) override;
    void ShownAgain(const Action<>& action) override;
    void HideView(const Action<>& action) override;
    void FreezeView() override;
    void Dispose() override;

private:
    void OnListButtonEnable();
    void ShowAnimMenu();
    void PickClip(const Any& cell);
    /// Opens the window that the clip table names, and closes the one that an earlier table named.
    void SetUIByModel();

    void Play();
    void Pause();
    void ResumeAfterSeek();
    void PlayAnimation(bool playing);
    void OnReset();
    void Close();

    Handle<AnimationViewModel> mAnimation;
    Handle<SeekSlider> mSlider;
    /// The special window that this one has opened, or empty.
    std::string mAnimUIName;
};

} // namespace soma::anatomy
