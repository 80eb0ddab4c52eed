/*
 * Turns the events of the camera area into calls on CameraManage. Excute picks a branch by event
 * code, and the helpers above it unpack the payload, which may be a bare value or a MessageData
 * that pairs a target with an action, or a preset with its data. No camera state is kept here, and
 * a code that matches no branch has no effect.
 */
#include "camera/CameraControlManager.h"

#include "camera/CameraManage.h"
#include "engine/core/Log.h"
#include "framework/objects/SceneObjctManager.h"

namespace soma {
namespace {

using Code = CameraEventCode;

void WarnOfPayload(std::string_view code = {}) {
    Log::Warning("{}发送消息类型不匹配！", code);
}

// A string is taken as an object's name and looked up; any other payload is read as the object
// itself.
SceneObject* Resolve(const Any& target) {
    if (const auto* name = target.As<std::string>())
        return SceneObjctManager::Instance().GetObject(*name);
    return target.Get<SceneObject>();
}

void MoveToTarget(CameraManage& cameras, const Any& message) {
    if (SceneObject* object = message.Get<SceneObject>())
        cameras.MoveToTarget(object);
    else if (const auto* target = message.As<MessageData<Any>>())
        cameras.MoveToTarget(Resolve(target->Arg1));
    else if (const auto* request = message.As<MessageData<Any, Action<>>>())
        cameras.MoveToTarget(Resolve(request->Arg1), request->Arg2);
    else
        WarnOfPayload();
}

void SetToTarget(CameraManage& cameras, const Any& message) {
    if (SceneObject* object = message.Get<SceneObject>()) {
        cameras.SetToTarget(object);
    } else if (const auto* pose = message.Get<CameraBasicData>()) {
        // A pose goes to SetCameraData, which the orbit camera answers with a flight, whereas an
        // object makes its view jump.
        cameras.SetCameraData(*pose);
    } else if (const auto* request = message.As<MessageData<Any, Action<>>>()) {
        cameras.SetToTarget(Resolve(request->Arg1));
        // SetToTarget has finished its jump when it returns, so the action can run here; it also
        // runs when the target resolved to null.
        request->Arg2();
    } else {
        WarnOfPayload(Code::CAM_SET_TO_TARGET);
    }
}

// The pair carries a preset and its data, such as the object that a reset should fit.
void RunPreset(CameraManage& cameras, const Any& message) {
    if (const auto* preset = message.As<std::string>())
        cameras.ExcuteMessage(*preset);
    else if (const auto* request = message.As<MessageData<Any, Any>>())
        cameras.ExcuteMessage(request->Arg1.ToString(), request->Arg2);
}

/// Null, after a warning, for a payload of another type.
template <class T>
const T* Expect(std::string_view code, const Any& message) {
    const T* value = message.As<T>();
    if (!value)
        WarnOfPayload(code);
    return value;
}

} // namespace

void CameraControlManager::Excute(std::string_view eventCode, const Any& message) {
    // While the world shuts down, a late event goes on to Instance() only if the manager already
    // exists.
    if (!CameraManage::Existing() && World::IsShuttingDown())
        return;
    CameraManage& cameras = CameraManage::Instance();

    if (eventCode == Code::CAM_MOVT_TO_TARGET) {
        MoveToTarget(cameras, message);
    } else if (eventCode == Code::CAM_SET_TO_TARGET) {
        SetToTarget(cameras, message);
    } else if (eventCode == Code::CAM_ACTIVE_CAMERA) {
        if (const auto* id = Expect<std::string>(eventCode, message))
            cameras.ActiveCamera(*id);
    } else if (eventCode == Code::CAM_RAY_ON_UI) {
        // The payload says whether the pointer is over the UI, so it is inverted: true takes
        // control from the camera.
        if (const bool* onUI = Expect<bool>(eventCode, message))
            cameras.SetCurrentEnableControl(!*onUI);
    } else if (eventCode == Code::CAM_LOCK) {
        cameras.Lock();
    } else if (eventCode == Code::CAM_UNLOCK) {
        cameras.UnLock();
    } else if (eventCode == Code::CAM_INIT) {
        Log::Info("CameraEventCode.CAM_INIT:{}", message.ToString());
        cameras.InitCameraData(message);
    } else if (eventCode == Code::CAM_EXCUTE) {
        RunPreset(cameras, message);
    } else if (eventCode == Code::CAM_CLEAR) {
        cameras.Clear();
    } else if (eventCode == Code::CAM_LIGHT) {
        if (const bool* on = Expect<bool>(eventCode, message))
            cameras.SwitchCameraLight(*on);
    }
}

Camera* CameraControlManager::GetMainCamera() const {
    return CameraManage::Instance().CurrentCamera();
}

void CameraControlManager::Disabled() {
    UnBind();
    Dispose();
}

} // namespace soma
