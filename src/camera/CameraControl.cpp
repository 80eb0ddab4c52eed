/*
 * Moves the camera on an orbit around target by keys and mouse. Input changes the wanted yaw,
 * pitch and distance, the real rotation and distance follow smoothly, and the position is then
 * worked out from them. F starts a glide that runs on over later updates until the camera is near
 * its goal; turning by mouse and picking wait until then.
 */
#include "camera/CameraControl.h"

#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace soma {
namespace {

constexpr float MouseGain = 0.02f;

bool EitherHeld(Key letter, Key arrow) {
    return Input::IsHeld(letter) || Input::IsHeld(arrow);
}

Quat NormalizedLerp(Quat from, Quat to, float factor) {
    // A quaternion and its negative are the same rotation; taking the nearer one turns the short
    // way round.
    const Quat nearer = glm::dot(from, to) < 0 ? -to : to;
    return glm::normalize(glm::lerp(from, nearer, Clamp01(factor)));
}

} // namespace

void CameraControl::Describe(Fields& fields) {
    fields.Add("target", target);
    fields.Add("MouseWheelSensitivity", MouseWheelSensitivity);
    fields.Add("MouseZoomMin", MouseZoomMin);
    fields.Add("MouseZoomMax", MouseZoomMax);
    fields.Add("zoomDampening", zoomDampening);
    fields.Add("xSpeed", xSpeed);
    fields.Add("ySpeed", ySpeed);
    fields.Add("targetSpeed", targetSpeed);
    fields.Add("yMinAngleLimit", yMinAngleLimit);
    fields.Add("yMaxAngleLimit", yMaxAngleLimit);
    fields.Add("booPositionLimit", booPositionLimit);
    fields.Add("forward_backLimit", forward_backLimit);
    fields.Add("left_rightLimit", left_rightLimit);
    fields.Add("up_downLimit", up_downLimit);
}

void CameraControl::OnlyViewSetting() {
    // There is one saved view, so each call replaces the last.
    mSaved = {mBestAngle, target->LocalPosition(), mDesiredDistance};
    mBestAngle = {-154.6f, 6.2f, -4.1f};
    mDesiredDistance = 2.2386429f;
    target->SetLocalPosition({-154.756f, 3.643f, 0.08f});
}

void CameraControl::ViewRestting() {
    mBestAngle = mSaved.bestAngle;
    mDesiredDistance = mSaved.desiredDistance;
    target->SetLocalPosition(mSaved.targetPosition);
}

float CameraControl::ClampAngle(float angle, float min, float max) {
    // With limits of -90 and 90, an Euler angle of 350 becomes -10, where a plain clamp would give
    // 90.
    if (angle < min)
        angle += 360;
    if (angle > max)
        angle -= 360;
    return glm::clamp(angle, min, max);
}

void CameraControl::FirstFrame() {
    if (!target)
        return;
    mDistance = mDesiredDistance = glm::distance(target->Position(), Owner().Position());
    ReadAngles();
    mPicked = target->Position();
    mBestAngle = OrbitPosition(0, mDesiredDistance);
    mArrivalRadius = glm::distance(Owner().Position(), mBestAngle);
}

void CameraControl::Update() {
    if (!target)
        return;
    if (mGliding || Input::WasPressed(Key::F))
        BestAngle(mBestAngle, mPicked);
    Turn();
    Zoom();
    Shift();
    // Comes after Turn and Zoom, since OrbitPosition reads the rotation that Turn has just set.
    Owner().SetPosition(OrbitPosition(mShift, mDistance));
    // A new pick in mid-glide would move the target, as each step puts it at mPicked.
    if (!mGliding && Input::WasPressed(MouseButton::Left))
        Pick();
}

void CameraControl::BestAngle(Vec3 bestAngle, Vec3 model) {
    target->SetPosition(model);
    mShift = 0;
    mGliding = glm::distance(Owner().Position(), bestAngle) > mArrivalRadius;
    if (mGliding) {
        // At 0.02 s a frame, a rate of 2 and a distance of 8, one step covers 0.128 of the way.
        const float factor = Clock::Delta() * zoomDampening * mDesiredDistance * 0.4f;
        Owner().SetPosition(Lerp(Owner().Position(), bestAngle, factor));
        Owner().LookAt(target->Position());
        mBestAngle = OrbitPosition(0, mDesiredDistance);
        // The shift is 0 here, so this equals the desired distance, and the glide ends within that
        // distance of its goal.
        mArrivalRadius = glm::distance(target->Position(), mBestAngle);
    }
    // Yaw and pitch are taken from the new rotation, or Turn would pull the camera back to the old
    // ones.
    ReadAngles();
}

void CameraControl::ReadAngles() {
    const Vec3 angles = Owner().Euler();
    mYaw = angles.y;
    mPitch = ClampAngle(angles.x, yMinAngleLimit, yMaxAngleLimit);
}

Vec3 CameraControl::OrbitPosition(float shift, float distance) const {
    return Owner().Rotation() * Vec3(shift, 0, -distance) + target->Position();
}

void CameraControl::Turn() {
    if (!mGliding && Input::IsHeld(MouseButton::Right)) {
        const Vec2 turn = Input::MouseAxes() * Vec2(xSpeed, ySpeed) * MouseGain;
        mYaw += turn.x;
        mPitch = glm::clamp<float>(mPitch - turn.y, yMinAngleLimit, yMaxAngleLimit);
    }
    // mZoomFactor is 0 until Zoom has run, so the first update takes the rotation whole instead of
    // dividing by 0.
    const float factor = mZoomFactor > 0 ? Clock::Delta() * zoomDampening * 1.5f / mZoomFactor : 1;
    Owner().SetRotation(NormalizedLerp(Owner().Rotation(), FromEuler({mPitch, mYaw, 0}), factor));
}

void CameraControl::Zoom() {
    // At a distance of 5 out of 10 this is 0.5: the keys zoom at half speed, while the smoothing
    // runs twice as fast as at 10. The floor of 0.3 keeps both within bounds.
    mZoomFactor = std::clamp(mDistance / MouseZoomMax, 0.3f, 1.f);
    const float step = mZoomFactor * Clock::Delta() * static_cast<float>(MouseWheelSensitivity);
    if (EitherHeld(Key::W, Key::Up))
        mDesiredDistance -= step;
    if (EitherHeld(Key::S, Key::Down))
        mDesiredDistance += step;
    mDesiredDistance = glm::clamp(mDesiredDistance, MouseZoomMin, MouseZoomMax);
    mDistance = Lerp(mDistance, mDesiredDistance, Clock::Delta() * zoomDampening / mZoomFactor);
}

void CameraControl::Shift() {
    const float step = Clock::Delta() * targetSpeed;
    if (EitherHeld(Key::A, Key::Left))
        mShift -= step;
    if (EitherHeld(Key::D, Key::Right))
        mShift += step;
}

void CameraControl::Pick() {
    // A miss keeps the earlier pick. The position is stored, not the object, so its later moves
    // are not followed.
    if (const Camera* camera = Owner().Get<Camera>())
        if (const auto hit = Physics::Raycast(camera->ScreenPointToRay(Input::MousePosition())))
            mPicked = hit->object->Position();
}

} // namespace soma
