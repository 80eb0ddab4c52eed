#pragma once

#include "camera/CameraCode.h"
#include "engine/render/Camera.h"
#include "framework/bus/ControlBase.h"

namespace soma {

/// The manager of the area `CAMERA`.
class CameraModuleManager : public AreaManager<CameraModuleManager> {
public:
    static constexpr std::string_view MonoSingletonPath = "[模块管理器]/CameraModuleManager";
};

/// Checks the payload of each `CameraEventCode` and passes the request on to `CameraManage`.
class CameraControlManager : public MonoSingleton<CameraControlManager, ControlBase<CameraModuleManager>> {
public:
    static constexpr std::string_view MonoSingletonPath = "[控制器]/CameraControlManager";

    void OnCreate() override { OnInit(); }
    /// Binding again adds nothing.
    void OnInit() override { Bind(CameraEventCode::All); }
    void Excute(std::string_view eventCode, const Any& message) override;

    Camera* GetMainCamera() const;

private:
    void Disabled() override;
};

} // namespace soma
