/*
 * Turns the sightings in each camera frame into found, tracking and lost calls on the loaded
 * controllers, and places the camera to match. Loading or unloading marks the targets as changed;
 * Update then waits until no Expected token is held and has a worker prepare them all together.
 * Until that is done Input gives no tracker. UpdateFrame leaves the camera's pose in
 * mCenterTransform, and LateUpdate applies it.
 */
#include "ar/tracking/ARTargetTracker.h"

#include "ar/tracking/ARTargetController.h"
#include "engine/core/Log.h"
#include "engine/core/Threads.h"
#include "framework/binding/ProgressViewModel.h"
#include "framework/binding/ViewModelBinder.h"
#include "ui/UIEventCode.h"

namespace soma {
namespace {

const Sighting* FindSighting(const CameraFrame& frame, const ARTargetController& controller) {
    const auto found = std::ranges::find(frame.sightings, controller.Target()->RuntimeID(), &Sighting::targetId);
    return found == frame.sightings.end() ? nullptr : &*found;
}

/// A sighting takes its target to be 1 wide.
Mat4 PoseOf(const Sighting& sighting, const ImageTarget& target) {
    // Only the offset is scaled, not the rotation: a target 2 wide that is sighted 3 away is
    // really 6 away.
    Mat4 pose = sighting.pose;
    pose[3] = Vec4(Vec3(pose[3]) * target.scale, 1);
    return pose;
}

void Complete(ARTargetTracker::Completion completion) {
    MainThread::Post([completion = std::move(completion)] { completion(true); });
}

constexpr std::string_view WaitPage = "WaitPage";

} // namespace

ARTargetTracker::Expected::~Expected() {
    // A token that was moved from has no tracker, so each expectation is given back once. The
    // flags count as 0 or 1, which returns just the places that this token took.
    if (!mTracker)
        return;
    --mTracker->mExpected;
    mTracker->mBegun -= mHasBegun;
    mTracker->mLearning -= mLearns;
    mTracker->ShowWaitPage();
}

bool ARTargetTracker::Expected::MayBegin() {
    // A page read from what was compiled of it takes a few MiB for a moment, and its files a frame or two each to
    // come, so many are read at once.
    constexpr int MostAtOnce = 32;
    // A place is held until the token is destroyed, so a 33rd target waits for one of the 32.
    // Without a tracker the answer is true.
    if (!mHasBegun && mTracker && mTracker->mBegun < MostAtOnce) {
        mHasBegun = true;
        ++mTracker->mBegun;
    }
    return mHasBegun || !mTracker;
}

bool ARTargetTracker::Expected::MayLearn() {
    // Each learns from many views at once, on threads of its own, and takes a hundred MiB or more for it.
    constexpr int MostAtOnce = 2;
    // MayBegin comes first, so a target that learns also holds a place among those begun.
    if (MayBegin() && !mLearns && mTracker && mTracker->mLearning < MostAtOnce) {
        mLearns = true;
        ++mTracker->mLearning;
    }
    return mLearns || !mTracker;
}

ARTargetTracker::Expected ARTargetTracker::ExpectTarget() {
    ++mExpected;
    ++mExpectedInAll;
    ShowWaitPage();
    return Expected(*this);
}

void ARTargetTracker::StartTracker() {
    mIsStarted = HasTracker();
    ShowWaitPage();
}

void ARTargetTracker::StopTracker() {
    mIsStarted = false;
    // With Tracked cleared, a target that is still in view after a restart gets OnFound again.
    for (const auto& controller : mControllers)
        if (controller)
            controller->Tracked = false;
    ShowWaitPage();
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
    mHasChangedTargets = true;
    mControllers.emplace_back(controller);
    Complete(std::move(completion));
}

void ARTargetTracker::UnloadImageTarget(ARTargetController& controller, Completion completion) {
    // The controller is struck off first, so it leaves the list even when the tracker is gone. On
    // this early return completion does not run.
    if (std::erase(mControllers, &controller) == 0 || !HasTracker())
        return;
    controller.Tracked = false;
    mTracker->Remove(controller.Target()->learned);
    mHasChangedTargets = true;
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
    // A copy, since loading or unloading from within OnLost or OnFound would change mControllers
    // under the loops.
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
    // A centre is kept for as long as it is tracked; once it is missing or lost, the target at
    // hand takes its place.
    if (CenterTarget == CenterMode::FirstTarget && !(CenterImageTarget && CenterImageTarget->Tracked))
        CenterImageTarget = controller;
    if (CenterTarget == CenterMode::Camera || CenterImageTarget != &controller)
        return controller.OnTracking(mCenterTransform * globalPose);
    // The centre stands at the origin and the camera takes the inverse of its pose: a centre seen
    // unturned at (0, 0, 3) puts the camera at (0, 0, -3).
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

void ARTargetTracker::Update() {
    if (mHasChangedTargets && mExpected == 0 && !mIsPreparing && mTracker)
        Start(Prepare());
}

Routine ARTargetTracker::Prepare() {
    mIsPreparing = true;
    // Cleared before the work starts, so that a target loaded meanwhile sets it again and gets a
    // further round.
    mHasChangedTargets = false;
    // The worker holds its own share of the tracker, so CloseTracker or Destroyed cannot delete it
    // in the middle of the work.
    co_await OnWorker([tracker = mTracker] {
        tracker->Prepare();
        return true;
    });
    mIsPreparing = false;
    ShowWaitPage();
}

void ARTargetTracker::ShowWaitPage() {
    const bool isWaiting = mIsStarted && !IsReady();
    if (isWaiting) {
        const int learned = mExpectedInAll - mExpected;
        // With 5 expected in all and 2 still out, 0.99 * 3 / 5 shows 0.594. The factor keeps the
        // bar short of full while targets are prepared, and the max avoids dividing by 0 when none
        // was expected.
        ViewModelBinder::Add<ProgressViewModel>().Progress.SetValue(0.99f * learned / std::max(mExpectedInAll, 1));
    } else if (IsReady()) {
        mExpectedInAll = 0;
    }
    if (isWaiting != mShowsWaitPage)
        isWaiting ? ShowWindow(WaitPage) : HideWindow(WaitPage);
    mShowsWaitPage = isWaiting;
}

void ARTargetTracker::Destroyed() {
    mIsStarted = false;
    ShowWaitPage();
    mTracker.reset();
}

void ARTargetTracker::LateUpdate() {
    // With nothing tracked the camera keeps its last pose.
    if (TrackedTarget())
        SetCamera();
}

bool ARTargetTracker::HasTracker() const {
    if (!mTracker)
        Log::Error("image tracker is null");
    return mTracker != nullptr;
}

} // namespace soma
