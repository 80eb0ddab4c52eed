#pragma once

#include <span>

#include "camera/CameraControlBase.h"
#include "camera/RotateCameraData.h"

namespace soma {

/// The orbit camera. Its pivot carries the yaw and the pan; the camera, the pivot's child, the pitch and the distance.
///
/// A flight, a preset, a jump and new settings each end whichever of them is under way.
///
/// A target with a camera below it is a *camera reference* and stands for that camera's view. Any other target is
/// fitted by its colliders and seen from the present direction.
class CameraRotateController : public CameraControlBase {
public:
    void OnInit() override;
    void Regist() override;
    /// Anything but a `RotateCameraData` leaves the settings as they are.
    void InitCameraData(const Any& data) override;
    /// Also switches the pivot, and so all that hangs on the camera.
    void SetEnable(bool enable) override;
    void SwitchCameraLight(bool on) override;

    void SetDealX(float step) override;
    void SetDealY(float step) override;
    void SetDealDistance(float step) override;
    /// In the touch service's move units, which carry the pivot as far as the pointer travels at its depth, so
    /// that the model stays under the fingers.
    void SetMoveXYZ(Vec3 step) override;

    /// Gestures are ignored on the way.
    void MoveToTarget(SceneObject* target, Action<> action = {}) override;
    void FocusToTarget(SceneObject* target, Action<> action = {}) { MoveToTarget(target, std::move(action)); }
    void SetToTarget(SceneObject* target) override;
    void SetCameraData(const CameraBasicData& data) override;
    /// Runs a `CameraPreset`.
    void ExcuteMessage(std::string_view code, const Any& data = {}) override;

    std::optional<CameraBasicData> GetCameraData() const override { return PresentPose(); }
    /// The pose that shows `target`. Unless that is a camera reference, its angles are the present (pitch, yaw).
    CameraBasicData GetCameraData(SceneObject& target) const;
    /// The distance from which `target` fits the view.
    float GetChildrenMaxBoundSize(SceneObject& target) const;
    /// The mean of the colliders' centres, whatever their sizes; without any, the target's position.
    static Vec3 GetCentroid(SceneObject& target);
    static Vec3 GetCentroid(std::span<const Vec3> points);
    static float GetMaxVector3Value(Vec3 vector) { return std::max({vector.x, vector.y, vector.z}); }

private:
    enum class Angles { Take, Keep };

    void Update() override;

    CameraBasicData PresentPose() const;
    CameraBasicData SettingsPose() const;
    /// Sets present and target values together, so that the smoothing has nothing to add.
    void SetPose(const CameraBasicData& pose, Angles angles);
    /// The distance from which all colliders lie in the part of the screen that the panels leave clear.
    float DistanceClearOfPanels(const CameraBasicData& pose) const;
    void FlyTo(const CameraBasicData& pose, Angles angles, Action<> arrived);
    void Glide(float& value, float to, float seconds);
    void ResetView(SceneObject* target, bool atOnce);
    void StopMoving();
    float WorldPerMoveStep() const;

    RotateCameraData mSettings;
    /// Each opening view that was framed clear of the panels, and the distance it was given.
    struct Opening {
        struct Asked {
            float distance;
            Vec3 angles, pivot;
            Size screen;
            bool operator==(const Asked&) const = default;
        } asked;
        float distance;
    };
    std::vector<Opening> mOpenings;
    Handle<SceneObject> mPivot;
    float mYaw = 0;
    float mPitch = 0;
    float mDistance = 0;
    bool mIsMovingToTarget = false;
};

} // namespace soma
