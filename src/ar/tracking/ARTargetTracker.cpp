#include "ar/tracking/ARTargetTracker.h"

#include "ar/tracking/ARTargetController.h"
#include "engine/core/Log.h"
#include "engine/core/Threads.h"

namespace soma {
namespace {

const Sighting* FindSighting(const CameraFrame& frame, const ARTargetController& controller) {
    const auto found = std::ranges::find(frame.sightings, controller.Target()->RuntimeID(), &Sighting::targetId);
    return found == frame.sightings.end() ? nullptr : &*found;
}

/// A sighting takes its target to be 1 wide.
Mat4 PoseOf(const Sighting& sighting, const ImageTarget& target) {
    Mat4 pose = sighting.pose;
    pose[3] = Vec4(Vec3(pose[3]) * target.scale, 1);
    return pose;
}

void Complete(ARTargetTracker::Completion completion) {
    MainThread::Post([completion = std::move(completion)] { completion(true); });
}

} // namespace

void ARTargetTracker::StartTracker() {
    mIsStarted = HasTracker();
}

void ARTargetTracker::StopTracker() {
    mIsStarted = false;
    for (const auto& controller : mControllers)
        if (controller)
            controller->Tracked = false;
}

void ARTargetTracker::CloseTracker() {
    StopTracker();
    if (HasTracker())
        mTracker.reset();
}

void ARTargetTracker::LoadImageTarget(ARTargetController& controller, Completion completion) {
    if (!controller.Target() || !HasTracker())
        return;
    mTracker->Add(controller.Target()->learned);
    mControllers.emplace_back(controller);
    Complete(std::move(completion));
}

void ARTargetTracker::UnloadImageTarget(ARTargetController& controller, Completion completion) {
    if (std::erase(mControllers, &controller) == 0 || !HasTracker())
        return;
    controller.Tracked = false;
    mTracker->Remove(controller.Target()->learned);
    Complete(std::move(completion));
}

ARTargetController* ARTargetTracker::TrackedTarget() const {
    const auto found = std::ranges::find_if(mControllers, [](const auto& each) { return each && each->Tracked; });
    return found == mControllers.end() ? nullptr : found->Get();
}

void ARTargetTracker::SetCamera() const {
    Camera* camera = TargetCamera ? TargetCamera.Get() : Camera::Main();
    if (!camera)
        return;
    // In the world, as the targets are: a flight that the orbit camera had begun may still be moving its pivot.
    const Pose pose = Pose::FromMatrix(mCenterTransform);
    camera->Owner().SetPosition(pose.position);
    camera->Owner().SetRotation(pose.rotation);
    camera->Owner().SetLocalScale(pose.scale);
}

void ARTargetTracker::UpdateFrame(const ARFrameArgs& args) {
    if (!mIsStarted)
        return;
    const auto controllers = mControllers;
    // Losses come first, so that a page that is found in the same frame has the last word.
    for (const auto& controller : controllers) {
        if (controller && controller->Tracked && !FindSighting(args.frame, *controller)) {
            controller->Tracked = false;
            controller->OnLost();
        }
    }
    for (const auto& controller : controllers) {
        if (const Sighting* sighting = controller ? FindSighting(args.frame, *controller) : nullptr) {
            if (!std::exchange(controller->Tracked, true))
                controller->OnFound();
            Follow(*controller, args.ImageRotationMatrixGlobal * PoseOf(*sighting, *controller->Target()));
        }
    }
}

void ARTargetTracker::Follow(ARTargetController& controller, const Mat4& globalPose) {
    if (CenterTarget == CenterMode::FirstTarget && !(CenterImageTarget && CenterImageTarget->Tracked))
        CenterImageTarget = controller;
    if (CenterTarget == CenterMode::Camera || CenterImageTarget != &controller)
        return controller.OnTracking(mCenterTransform * globalPose);
    controller.OnTracking(Mat4(1));
    mCenterTransform = glm::inverse(globalPose);
}

void ARTargetTracker::Describe(Fields& fields) {
    fields.Add("SimultaneousNum", SimultaneousNum);
    fields.Add("CenterTarget", CenterTarget);
    fields.Add("CenterImageTarget", CenterImageTarget);
    fields.Add("TargetCamera", TargetCamera);
}

void ARTargetTracker::Created() {
    auto tracker = PictureTracker::Create();
    if (!tracker)
        return Log::Error("image tracker not support: {}", tracker.error());
    mTracker = std::move(*tracker);
    mTracker->SetMostAtOnce(SimultaneousNum);
}

void ARTargetTracker::LateUpdate() {
    if (TrackedTarget())
        SetCamera();
}

bool ARTargetTracker::HasTracker() const {
    if (!mTracker)
        Log::Error("image tracker is null");
    return mTracker != nullptr;
}

} // namespace soma
