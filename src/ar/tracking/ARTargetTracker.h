#pragma once

#include "engine/core/Action.h"
#include "engine/render/Camera.h"
#include "engine/tracking/CameraFeed.h"

namespace soma {

class ARTargetController;

/// What stands still in the scene: one target, the first one seen, or the camera.
enum class CenterMode { SpecificTarget, FirstTarget, Camera };

struct ARFrameArgs {
    const CameraFrame& frame;
    /// From the camera picture's space to the screen's.
    Mat4 ImageRotationMatrixGlobal{1};
};

/// Tells the targets that are loaded into it when they are found, where they are, and when they are lost. Without a
/// picture tracker, on this machine or after `CloseTracker`, its operations log an error and do nothing.
///
/// Targets are learned and prepared on workers. Until all that are expected are ready it takes no frames, and while it
/// runs the wait page shows how far they have come.
class ARTargetTracker : public Component {
public:
    using Completion = Action<bool>;

    /// Held by a controller while it learns its target.
    class Expected {
    public:
        Expected() = default;
        Expected(Expected&& other) noexcept
            : mTracker(std::exchange(other.mTracker, nullptr)), mHasBegun(other.mHasBegun), mLearns(other.mLearns) {}
        Expected& operator=(Expected&&) = delete;
        ~Expected();

        /// Whether it may begin to read its files, or to learn its picture: a few targets are read at once, so that
        /// the others' files wait unread, and of them fewer learned, since each learns from many views at once. True
        /// from then on.
        bool MayBegin();
        bool MayLearn();

    private:
        friend class ARTargetTracker;
        explicit Expected(ARTargetTracker& tracker) : mTracker(&tracker) {}

        Handle<ARTargetTracker> mTracker;
        bool mHasBegun = false;
        bool mLearns = false;
    };

    /// Read when it is created.
    int SimultaneousNum = 1;
    CenterMode CenterTarget = CenterMode::Camera;
    Handle<ARTargetController> CenterImageTarget;
    /// The main camera when null.
    Handle<Camera> TargetCamera;

    /// What a camera feed is to put its frames through; null while it is stopped, or its targets are not ready.
    std::shared_ptr<PictureTracker> Input() const { return mIsStarted && IsReady() ? mTracker : nullptr; }
    /// No target is expected, and all are prepared.
    bool IsReady() const { return mExpected == 0 && !mIsPreparing && !mHasChangedTargets; }

    [[nodiscard]] Expected ExpectTarget();

    void StartTracker();
    /// Its targets are no longer tracked, but are not told so.
    void StopTracker();
    void CloseTracker();

    /// A controller without a target is left alone. `completion` runs at the start of the next frame.
    void LoadImageTarget(ARTargetController& controller, Completion completion = {});
    void UnloadImageTarget(ARTargetController& controller, Completion completion = {});
    /// One of those that are tracked now, or null.
    ARTargetController* TrackedTarget() const;

    void SetCamera() const;
    /// Once for each new camera frame.
    void UpdateFrame(const ARFrameArgs& args);

    void Describe(Fields& fields) override;

private:
    void Created() override;
    void FirstFrame() override { StartTracker(); }
    void Update() override;
    void LateUpdate() override;
    void Disabled() override { StopTracker(); }
    void Destroyed() override;

    bool HasTracker() const;
    void Follow(ARTargetController& controller, const Mat4& globalPose);
    Routine Prepare();
    /// Shows it while the tracker runs and is not ready, with the share of the targets that have been learned.
    void ShowWaitPage();

    std::shared_ptr<PictureTracker> mTracker;
    bool mIsStarted = false;
    std::vector<Handle<ARTargetController>> mControllers;
    /// The camera's pose in the centre target's space.
    Mat4 mCenterTransform{1};
    int mExpected = 0;
    int mBegun = 0;
    int mLearning = 0;
    /// Since the last time that the tracker was ready.
    int mExpectedInAll = 0;
    bool mIsPreparing = false;
    bool mHasChangedTargets = false;
    bool mShowsWaitPage = false;
};

} // namespace soma
