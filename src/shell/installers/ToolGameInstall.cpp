#include "shell/installers/ToolGameInstall.h"

#include "display/raycast/KeyRayCast.h"
#include "engine/core/Log.h"
#include "framework/services/SimpleContext.h"

namespace soma {

void ToolGameInstall::RegistRayCast() {
    SimpleContext::Regist<RayCast>(std::make_shared<KeyRayCast>());
    const RayCast& registered = *SimpleContext::Get<RayCast>();
    Log::Info("注册编辑射线{}", FullTypeName(typeid(registered)));
}

} // namespace soma
