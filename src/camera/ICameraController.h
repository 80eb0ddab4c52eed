#pragma once

#include "camera/CameraBasicData.h"
#include "engine/core/Action.h"
#include "engine/render/Camera.h"
#include "framework/core/Any.h"

namespace soma {

/// What steers a camera. The orbit camera's is in the service locator.
class ICameraController {
public:
    virtual ~ICameraController() = default;

    /// True while the controller runs; false freezes it.
    bool Forbidden = true;
    /// It moves the camera only while both are true.
    bool IsEnable = false;
    bool IsEnableControl = false;
    /// Another part of the program holds the camera, and gestures are withheld.
    bool LockCamera = false;

    virtual Camera* CurrentCamera() const = 0;

    /// What it moves towards: yaw, pitch and distance.
    virtual float DealX() const = 0;
    virtual float DealY() const = 0;
    virtual float DealDistance() const = 0;
    virtual Vec3 MoveXYZ() const = 0;
    /// These take a gesture's step, not the new value.
    virtual void SetDealX(float step) = 0;
    virtual void SetDealY(float step) = 0;
    virtual void SetDealDistance(float step) = 0;
    /// A pan goes on every frame until the next call.
    virtual void SetMoveXYZ(Vec3 step) = 0;

    /// Applies new settings.
    virtual void InitCameraData(const Any& data) = 0;
    /// Jumps. A null target changes nothing.
    virtual void SetToTarget(SceneObject* target) = 0;
    /// Flies to a pose.
    virtual void SetCameraData(const CameraBasicData& data) = 0;
    /// Flies to fit the target. `action` runs on arrival: not for a null target, nor when another move cuts in.
    virtual void MoveToTarget(SceneObject* target, Action<> action = {}) = 0;

    virtual void SetEnable(bool enable) = 0;
    virtual void Lock() = 0;
    virtual void Unlock() = 0;
};

} // namespace soma
