/*
 * Switches between the 3D view and AR, and turns the view model's tracking events into changes to
 * the current model. A change of tracking clears the scale and starts a delay; a target sends the
 * new scale once its model has loaded, and positions and rotations move the body that was put on
 * the picture. Visibility follows from the delay, the scale and the tracked flag.
 */
#include "ar/modes/VRARMgr.h"

#include "anatomy/manager/AnatomyManager.h"
#include "ar/ModelBody.h"
#include "framework/binding/ViewModelBinder.h"

namespace soma {
namespace {

SceneObject* CurrentRoot() {
    const anatomy::ModelShowerBase* current = anatomy::AnatomyManager::Instance().CurrentModelControl();
    return current ? current->Root.Get() : nullptr;
}

} // namespace

VRARMgr::VRARMgr() : mViewModel(ViewModelBinder::Add<ARViewModel>()) {
    mARSetup.ARinit();
    mViewModel->ARTrackPosition = {this, &VRARMgr::SetPosition};
    mViewModel->ARTrackQuaternion = {this, &VRARMgr::SetRotation};
    mViewModel->ARTrackScale = {this, &VRARMgr::SetScale};
    mViewModel->ARTrackerDelayUpdate = {this, &VRARMgr::DelayEnded};
    mViewModel->ARTrackered.AddListener(this, &VRARMgr::TrackingChanged);
    // A load that fails brings back the model before it.
    mViewModel->IsARLoading.AddListener(this, &VRARMgr::ShowOrHideUnlessLoading);
    ViewModelBinder::Add<anatomy::AnatomyViewModel>().LoadModelCompleted.Add(this, &VRARMgr::ModelLoaded);
}

void VRARMgr::SetVRAR(RUNMODEL run) {
    if (std::exchange(mMode, run) == run)
        return;
    if (run == RUNMODEL::VR) {
        mARSetup.ARStop();
        mVRSetup.VRStart();
        // Stopping AR clears the tracked flag, and that change starts a delay, so the delay is
        // ended last to bring the model back at once.
        DelayEnded();
    } else if (run == RUNMODEL::AR) {
        mVRSetup.VRStop();
        mARSetup.ARStart();
    }
}

void VRARMgr::Quit() {
    mARSetup.Quit();
    mVRSetup.Quit();
    mMode = RUNMODEL::Null;
    // The targets that would have ended the delay are gone.
    mIsDelayed = false;
}

void VRARMgr::TrackingChanged() {
    mIsDelayed = true;
    mScale.reset();
    PutBack();
    ShowOrHideUnlessLoading();
}

void VRARMgr::DelayEnded() {
    mIsDelayed = false;
    ShowOrHideUnlessLoading();
}

void VRARMgr::ModelLoaded() {
    if (mMode != RUNMODEL::AR)
        return;
    if (mScale)
        PutOnPicture();
    ShowOrHide();
}

void VRARMgr::SetScale(float scale) {
    mScale = scale;
    PutOnPicture();
    ShowOrHideUnlessLoading();
}

void VRARMgr::SetPosition(Vec3 position) {
    if (mBody)
        mBody->SetPosition(position);
}

void VRARMgr::SetRotation(Vec3 euler) {
    if (mBody)
        mBody->SetEuler(euler);
}

void VRARMgr::PutOnPicture() {
    // The old body goes back first, as `mOwnScale` is read anew below. Otherwise a body of scale 1
    // that stands at 0.5 would have 0.5 recorded as its own.
    PutBack();
    mBody = ModelBody(CurrentRoot());
    if (!mBody)
        return;
    mOwnScale = mBody->LocalScale();
    mBody->SetLocalScale(*mScale);
}

void VRARMgr::PutBack() {
    if (SceneObject* body = std::exchange(mBody, nullptr))
        body->SetLocalPose({.scale = mOwnScale});
}

void VRARMgr::ShowOrHideUnlessLoading() {
    if (!anatomy::AnatomyManager::Instance().IsLoading())
        ShowOrHide();
}

void VRARMgr::ShowOrHide() {
    // During the delay nothing shows. After it, a tracked picture without a scale keeps the model
    // hidden, while a known scale, or no tracked picture, shows it.
    if (SceneObject* root = CurrentRoot())
        root->SetActive(!mIsDelayed && (mScale || !mViewModel->ARTrackered.Value()));
}

} // namespace soma
