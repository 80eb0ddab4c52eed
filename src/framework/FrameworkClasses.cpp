/*
 * Registers the framework's component classes and tells the bus how to reach the managers of two
 * areas, whose messages are logged as lost until then.
 */
#include "framework/FrameworkClasses.h"

#include "framework/objects/ObjectControlBase.h"
#include "framework/overlays/Debugger.h"
#include "framework/overlays/FPSCalc.h"
#include "framework/states/StateManager.h"
#include "framework/undo/CommandManager.h"

namespace soma {

void RegisterFrameworkClasses() {
    RegisterClasses<CommandManagerBase, Debugger, FPSCalc, ObjectControlBase, StateManager>();
    ManagerCenter::RegistArea<SceneObjctManager>(AreaCode::SCENEOBJECT);
    ManagerCenter::RegistArea<StateModuleManager>(AreaCode::STATE);
}

} // namespace soma
