#pragma once

#include <optional>

#include "camera/ICameraController.h"
#include "framework/bus/ControlBase.h"

namespace soma {

class CameraManage;

/// The base of controllers, which stand on the object of their camera. It ignores every request.
class CameraControlBase : public ControlBase<CameraManage>, public ICameraController {
public:
    void Excute(std::string_view, const Any&) override {}

    Camera* CurrentCamera() const override { return Owner().Get<Camera>(); }
    float DealX() const override { return mDealX; }
    float DealY() const override { return mDealY; }
    float DealDistance() const override { return mDealDistance; }
    Vec3 MoveXYZ() const override { return mMoveXYZ; }
    void SetDealX(float) override {}
    void SetDealY(float) override {}
    void SetDealDistance(float) override {}
    void SetMoveXYZ(Vec3) override {}

    void InitCameraData(const Any&) override {}
    void SetToTarget(SceneObject*) override {}
    void SetCameraData(const CameraBasicData&) override {}
    void MoveToTarget(SceneObject*, Action<> = {}) override {}
    /// Switches the camera and this component.
    void SetEnable(bool enable) override;
    void Lock() override { LockCamera = true; }
    void Unlock() override { LockCamera = false; }

    /// Enters the controller in `CameraManage`.
    virtual void Regist() {}
    /// The present pose.
    virtual std::optional<CameraBasicData> GetCameraData() const { return std::nullopt; }
    virtual void Reset() {}
    virtual void ExcuteMessage(std::string_view, const Any& = {}) {}
    virtual void SwitchCameraLight(bool) {}

protected:
    void Created() override { OnInit(); }

    float mDealX = 0;
    float mDealY = 0;
    float mDealDistance = 0;
    Vec3 mMoveXYZ;
};

} // namespace soma
