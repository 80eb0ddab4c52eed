#pragma once

#include "ar/tracking/ARTargetTracker.h"
#include "engine/tracking/CameraImageRenderer.h"

namespace soma {

/// Owns the device's camera, and hands each new frame to the tracker and the background. It opens the camera a few
/// frames after it is created, once a worker has loaded what reads it.
class ARCameraSession : public Component {
public:
    /// The back camera: a device's number or a video file. When empty, the computer's first camera.
    static inline std::string Source;

    Vec2 CameraSize{1280, 720};
    /// Begins with the front camera, which is the computer's second.
    bool UseSecondCamera = false;
    /// The ways into which frames fork, and of those the ways that join again. One is the picture's own, so the tracker
    /// needs 2 of both.
    int ForkOutputNum = 2;
    int JoinNum = 2;
    Handle<ARTargetTracker> ImgTracker;
    Handle<CameraImageRenderer> CameraBackgroundRenderer;

    void StartOpenCamera(bool isBack);
    void CloseCamera();
    /// These two need an open camera.
    void OpenCamera(bool isBack);
    void SwitchCamera();

    /// Turns a picture of that orientation upright.
    static Mat4 ImageRotation(float degrees);

    void Describe(Fields& fields) override;

private:
    void Created() override { RequestPermission(); }
    void Update() override;

    void RequestPermission();
    Routine AwaitPermission();
    void Initialize();
    Result<> Open(bool isBack);
    /// Logs the line, and tells the user.
    static void TellFailure(const std::string& line);

    std::unique_ptr<CameraFeed> mFeed;
    bool mIsBack = true;
    /// A camera has been opened once.
    bool mIsInitialized = false;
    bool mAwaitsPermission = false;
    int mFrameIndex = -1;
};

} // namespace soma
