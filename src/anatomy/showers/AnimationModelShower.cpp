/*
 * Adds clips to the anatomy model: each instance gets an AnimationCtrl, and the folder's clip
 * table is loaded at the end of loading. Publishing then hands that table to the shared
 * AnimationViewModel and enables the controls. Because the view model is shared, it is reset when
 * this model comes back on top and when it is unloaded.
 */
#include "anatomy/showers/AnimationModelShower.h"

#include "anatomy/animation/AnimationCtrl.h"
#include "anatomy/operations/PartViews.h"
#include "engine/io/Paths.h"
#include "framework/binding/ViewModelBinder.h"
#include "resources/tables/DataManager.h"
#include "ui/UIEventCode.h"

namespace soma::anatomy {

AnimationModelShower::AnimationModelShower() : mAnimation(ViewModelBinder::Add<AnimationViewModel>()) {}

void AnimationModelShower::Freeze() {
    AnatomyModelShower::Freeze();
    mViewModel->EnableAnim.SetValue(false);
    Log::Info("动画模型----冻结！");
}

void AnimationModelShower::UnFreeze() {
    // Before the controls are switched on, which may start the clip.
    mAnimation->Reset();
    AnatomyModelShower::UnFreeze();
    Log::Info("动画模型解冻！");
}

void AnimationModelShower::Unload() {
    AnatomyModelShower::Unload();
    mAnimation->Reset();
    HideWindow("AnimationPlayPanel");
}

void AnimationModelShower::Publish() {
    AnatomyModelShower::Publish();
    // Has to follow the base call, which sets EnableAnim to false.
    SetAnim();
}

void AnimationModelShower::Reset() {
    ResetCamera();
    mAnimation->Stop();
}

void AnimationModelShower::SetAnim() {
    mAnimation->AnimListInfo = mClips;
    Log::Info("动画列表数据：{}", ToText(mClips));
    mViewModel->EnableAnim.SetValue(true);
}

Routine AnimationModelShower::AddInstance(Handle<SceneObject> instance) {
    // First, so that the parts' views take the clip's first frame for their rest pose.
    instance->Add<AnimationCtrl>();
    instance->SetLocalPosition({});
    co_await AnatomyModelShower::AddInstance(instance);
    co_await NextFrame();
}

Routine AnimationModelShower::FinishLoading() {
    // Stands in for the base step, so the camera is reset even while the AR view is open.
    Reset();
    const Handle<DataManager> store = DataManager::Instance();
    co_await store->LoadAsynData<AnimationListInfo>(paths::AsFolder(ModelPath), table_names::Animations);
    // Must be set before this routine ends, since LoadAsynAllAssets publishes right after it.
    mClips = store->GetTable<AnimationListInfo>(table_names::Animations);
}

void AnimationSingleModelShower::AddPart(SceneObject& part) {
    anatomyOperation.AddView(part.Name(), std::make_shared<SingleModelView>(part));
}

} // namespace soma::anatomy
