#include "framework/FrameworkClasses.h"

#include "framework/objects/ObjectControlBase.h"
#include "framework/undo/CommandManager.h"

namespace soma {

void RegisterFrameworkClasses() {
    RegisterClasses<CommandManagerBase, ObjectControlBase>();
    ManagerCenter::RegistArea<SceneObjctManager>(AreaCode::SCENEOBJECT);
}

} // namespace soma
