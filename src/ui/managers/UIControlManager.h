#pragma once

#include "framework/bus/ControlBase.h"
#include "ui/UIEventCode.h"

namespace soma {

class UIModuleManager : public AreaManager<UIModuleManager> {
public:
    static constexpr std::string_view MonoSingletonPath = "[模块管理器]/UIModuleManager";

    static UIModuleManager& Instace() { return Instance(); }
    void OnCreate() override;
};

/// Unpacks the UI codes and hands them to `UIMgr`. A payload of another form is a warning.
class UIControlManager : public MonoSingleton<UIControlManager, ControlBase<UIModuleManager>> {
public:
    static constexpr std::string_view MonoSingletonPath = "[控制器]/UIControlManager";

    void OnInit() override { Bind(UIEventCode::All); }
    void Excute(std::string_view eventCode, const Any& message) override;

protected:
    void Disabled() override;
};

} // namespace soma
