#pragma once

#include "engine/render/Camera.h"
#include "engine/tracking/CameraFeed.h"

namespace soma {

/// Puts a device's picture behind what the camera on its object draws, cropped to the view, and makes the camera see
/// as the device's lens does. The camera is as before once this is gone.
class CameraImageRenderer : public Component {
public:
    /// `mirrored` is for a camera that faces the user.
    void UpdateFrame(const CameraFrame& frame, bool mirrored);
    /// Null until a frame has come.
    const std::shared_ptr<Texture>& TargetTexture() const { return mTexture; }

private:
    void Created() override;
    void LateUpdate() override;
    void Destroyed() override;

    Handle<Camera> mCamera;
    std::shared_ptr<Texture> mTexture;
    Lens mLens;
    bool mIsMirrored = false;
    std::shared_ptr<Texture> mBackgroundBefore;
    std::optional<Mat4> mProjectionBefore;
};

} // namespace soma
