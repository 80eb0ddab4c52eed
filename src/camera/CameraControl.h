#pragma once

#include "engine/scene/SceneObject.h"

namespace soma {

/// An orbit for desktop scenes that do without `CameraManage`. The right button turns, W and S zoom, A and D shift,
/// and F glides to the object that the left button picked last.
class CameraControl : public Component {
public:
    /// What is orbited. A glide moves it.
    Handle<SceneObject> target;
    /// The gain of the zoom keys.
    int MouseWheelSensitivity = 35;
    float MouseZoomMin = 5;
    float MouseZoomMax = 10;
    /// The smoothing rate of distance and rotation.
    float zoomDampening = 2;
    float xSpeed = 250;
    float ySpeed = 120;
    /// Of the sideways shift, in units a second.
    float targetSpeed = 10;
    int yMinAngleLimit = -90;
    int yMaxAngleLimit = 90;
    /// These four are stored and have no effect.
    bool booPositionLimit = false;
    Vec2 forward_backLimit, left_rightLimit, up_downLimit;

    /// Goes to a fixed close-up, and back from it.
    void OnlyViewSetting();
    void ViewRestting();
    /// One step of the glide of the camera to `bestAngle`, which puts the target at `model`.
    void BestAngle(Vec3 bestAngle, Vec3 model);
    /// Takes a whole turn to or off an angle outside the limits, then clamps it.
    static float ClampAngle(float angle, float min, float max);

    void Describe(Fields& fields) override;

private:
    struct SavedView {
        Vec3 bestAngle;
        Vec3 targetPosition;
        float desiredDistance = 0;
    };

    void FirstFrame() override;
    void Update() override;

    void ReadAngles();
    Vec3 OrbitPosition(float shift, float distance) const;
    void Turn();
    void Zoom();
    void Shift();
    void Pick();

    float mYaw = 0;
    float mPitch = 0;
    float mDistance = 0;
    float mDesiredDistance = 8;
    /// The distance as a share of the farthest; 0 before the first update.
    float mZoomFactor = 0;
    float mShift = 0;

    bool mGliding = false;
    Vec3 mBestAngle;
    Vec3 mPicked;
    float mArrivalRadius = 0;
    SavedView mSaved;
};

} // namespace soma
