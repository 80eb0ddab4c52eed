#pragma once

#include "anatomy/animation/AnimationViewModel.h"
#include "anatomy/showers/AnatomyModelShower.h"

namespace soma::anatomy {

/// The kind `ANIMATION`: full anatomy parts that clips move.
class AnimationModelShower : public AnatomyModelShower {
public:
    AnimationModelShower();

    void Freeze() override;
    void UnFreeze() override;
    void Unload() override;
    void Publish() override;
    /// Also takes the clips back to their first frame.
    void Reset() override;
    /// Hands the clip table to the panels and switches their controls on.
    void SetAnim();

protected:
    float FitDistance() const override { return 1; }
    Routine AddInstance(Handle<SceneObject> instance) override;
    Routine FinishLoading() override;

private:
    Handle<AnimationViewModel> mAnimation;
    std::shared_ptr<AnimationListInfo> mClips;
};

/// The kind `ANIMATION_SINGLE`: its parts never show that they are selected.
class AnimationSingleModelShower : public AnimationModelShower {
protected:
    void AddPart(SceneObject& part) override;
};

} // namespace soma::anatomy
