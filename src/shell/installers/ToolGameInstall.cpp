/*
 * Runs the inherited installation first and then adds the packaging service; the ray caster is
 * replaced by overriding its own step.
 */
#include "shell/installers/ToolGameInstall.h"

#include "display/raycast/KeyRayCast.h"
#include "engine/core/Log.h"
#include "framework/services/SimpleContext.h"
#include "tools/packaging/AssetZipMgr.h"

namespace soma {

void ToolGameInstall::Created() {
    AnatomyGameInstall::Created();
    SimpleContext::Regist<IZIP>(std::make_shared<AssetZipMgr>());
}

void ToolGameInstall::RegistRayCast() {
    SimpleContext::Regist<RayCast>(std::make_shared<KeyRayCast>());
    // Dereferenced so that `typeid` looks at the object and not at a pointer.
    const RayCast& registered = *SimpleContext::Get<RayCast>();
    Log::Info("注册编辑射线{}", FullTypeName(typeid(registered)));
}

} // namespace soma
