/*
 * Keeps the latest frame as a texture and, in each late update, fits the camera's projection to
 * the frame's lens and the view's shape. The camera's earlier background and projection are stored
 * on creation and put back on destruction.
 */
#include "engine/tracking/CameraImageRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Texture.h"

namespace soma {

void CameraImageRenderer::UpdateFrame(const CameraFrame& frame, bool mirrored) {
    if (!mTexture)
        mTexture = std::make_shared<Texture>();
    // A picture that stands still is not drawn again.
    if (mTexture->Pixels() != frame.picture)
        mTexture->SetPixels(frame.picture);
    mLens = frame.lens;
    mIsMirrored = mirrored;
}

void CameraImageRenderer::Created() {
    mCamera = Owner().Get<Camera>();
    mBackgroundBefore = mCamera->backgroundTexture;
    mProjectionBefore = mCamera->customProjection;
}

void CameraImageRenderer::LateUpdate() {
    if (!mTexture)
        return;
    const Vec2 picture(mLens.size);
    const float aspect = mCamera->Aspect();
    // The largest part of the picture with the view's shape, in pixels: 640 x 480 at an aspect of
    // 16:9 gives 640 x 360.
    const Vec2 shown = Vec2(aspect, 1) * std::min(picture.y, picture.x / aspect);
    const float fieldOfView = 2 * std::atan(shown.y / 2 / mLens.focalLength);
    // The screen is 2 units wide, so a lens centre 16 pixels right of the middle of 640 shown
    // gives 0.05.
    const Vec2 offCenter = (2.f * mLens.center - picture) / shown;

    Mat4 toScreen = glm::scale(Mat4(1), {mIsMirrored ? -1 : 1, 1, 1});
    toScreen = glm::translate(toScreen, {offCenter.x, -offCenter.y, 0});
    mCamera->customProjection = toScreen * glm::perspective(fieldOfView, aspect, mCamera->nearClip, mCamera->farClip);
    mCamera->backgroundTexture = mTexture;
}

void CameraImageRenderer::Destroyed() {
    if (!mCamera)
        return;
    mCamera->backgroundTexture = mBackgroundBefore;
    mCamera->customProjection = mProjectionBefore;
}

} // namespace soma
