/*
 * Forwards camera requests to one chosen controller. A controller is first stored under its id by
 * RegistCamera, then made current by ActiveCamera, and from then on the other calls go to it
 * through mCurrent. The map serves only to find a controller when switching.
 */
#include "camera/CameraManage.h"

#include "engine/core/Log.h"

namespace soma {

void CameraManage::RegistCamera(std::string_view camID, CameraControlBase& controller) {
    // The index operator makes an empty handle for a new id, so one test covers both a new id and
    // an entry whose handle is empty.
    if (auto& registered = mControllers[std::string(camID)]; !registered)
        registered = controller;
}

void CameraManage::RemoveCamera(std::string_view camID) {
    // Only the map entry goes; mCurrent is a handle of its own and stays until the next
    // activation.
    mControllers.erase(std::string(camID));
}

void CameraManage::ActiveCamera(std::string_view camID) {
    const auto found = mControllers.find(camID);
    if (found == mControllers.end() || !found->second)
        return Log::Error("{}相机没有注册!", camID);
    // The old controller goes off before the new one goes on, so activating the current one again
    // leaves it enabled.
    if (mCurrent)
        mCurrent->SetEnable(false);
    mCurrent = found->second;
    mCurrent->SetEnable(true);
}

void CameraManage::SetCurrentEnableControl(bool enable) {
    if (mCurrent)
        mCurrent->IsEnableControl = enable;
}

void CameraManage::MoveToTarget(SceneObject* target, Action<> action) {
    // Without a current controller the action is dropped, not run.
    if (mCurrent)
        mCurrent->MoveToTarget(target, std::move(action));
}

void CameraManage::SetToTarget(SceneObject* target) {
    if (mCurrent)
        mCurrent->SetToTarget(target);
}

void CameraManage::SetCameraData(const CameraBasicData& data) {
    if (mCurrent)
        mCurrent->SetCameraData(data);
}

std::optional<CameraBasicData> CameraManage::GetCameraData() const {
    return mCurrent ? mCurrent->GetCameraData() : std::nullopt;
}

void CameraManage::InitCameraData(const Any& data) {
    if (mCurrent)
        mCurrent->InitCameraData(data);
}

void CameraManage::ExcuteMessage(std::string_view code, const Any& data) {
    if (mCurrent)
        mCurrent->ExcuteMessage(code, data);
}

void CameraManage::Lock() {
    if (mCurrent)
        mCurrent->Lock();
}

void CameraManage::UnLock() {
    if (mCurrent)
        mCurrent->Unlock();
}

void CameraManage::SwitchCameraLight(bool on) {
    if (mCurrent)
        mCurrent->SwitchCameraLight(on);
}

Vec3 CameraManage::WorldToScreenPoint(Vec3 point) const {
    const Camera* camera = CurrentCamera();
    return camera ? camera->WorldToScreenPoint(point) : Vec3{};
}

Vec3 CameraManage::ScreenToWorldPoint(Vec3 point) const {
    const Camera* camera = CurrentCamera();
    return camera ? camera->ScreenToWorldPoint(point) : Vec3{};
}

} // namespace soma
