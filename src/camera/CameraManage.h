#pragma once

#include <map>
#include <string>

#include "camera/CameraCode.h"
#include "camera/CameraControlBase.h"

namespace soma {

/// Keeps the controllers by id and passes requests on to the current one. Until a camera has been activated there is
/// none: requests then do nothing, and points convert to zero.
class CameraManage : public AreaManager<CameraManage> {
public:
    Camera* CurrentCamera() const { return mCurrent ? mCurrent->CurrentCamera() : nullptr; }
    CameraControlBase* CurrentCameraController() const { return mCurrent; }

    /// The first registration of an id wins.
    void RegistCamera(std::string_view camID, CameraControlBase& controller);
    void RemoveCamera(std::string_view camID);
    /// Disables the current controller and enables this one, also when they are the same. An unknown id is logged and
    /// changes nothing.
    void ActiveCamera(std::string_view camID);
    void SetCurrentEnableControl(bool enable);

    void MoveToTarget(SceneObject* target, Action<> action = {});
    void SetToTarget(SceneObject* target);
    void SetCameraData(const CameraBasicData& data);
    std::optional<CameraBasicData> GetCameraData() const;
    void InitCameraData(const Any& data);
    void ExcuteMessage(std::string_view code, const Any& data = {});
    void Lock();
    void UnLock();
    void SwitchCameraLight(bool on);

    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;

private:
    std::map<std::string, Handle<CameraControlBase>, std::less<>> mControllers;
    Handle<CameraControlBase> mCurrent;
};

} // namespace soma
