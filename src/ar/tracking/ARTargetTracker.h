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
class ARTargetTracker : public Component {
public:
    using Completion = Action<bool>;

    /// Read when it is created.
    int SimultaneousNum = 1;
    CenterMode CenterTarget = CenterMode::Camera;
    Handle<ARTargetController> CenterImageTarget;
    /// The main camera when null.
    Handle<Camera> TargetCamera;

    /// What a camera feed is to put its frames through; null while it is stopped.
    std::shared_ptr<PictureTracker> Input() const { return mIsStarted ? mTracker : nullptr; }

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
    void LateUpdate() override;
    void Disabled() override { StopTracker(); }
    void Destroyed() override { mTracker.reset(); }

    bool HasTracker() const;
    void Follow(ARTargetController& controller, const Mat4& globalPose);

    std::shared_ptr<PictureTracker> mTracker;
    bool mIsStarted = false;
    std::vector<Handle<ARTargetController>> mControllers;
    /// The camera's pose in the centre target's space.
    Mat4 mCenterTransform{1};
};

} // namespace soma
