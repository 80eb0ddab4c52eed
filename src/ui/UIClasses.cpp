#include "ui/UIClasses.h"

#include "framework/services/ReflectUtil.h"
#include "ui/input/ObjectMouseEvent.h"
#include "ui/input/ObjectTriggerEvent.h"
#include "ui/managers/UIControlManager.h"
#include "ui/pointer/MyGraphicRaycaster.h"
#include "ui/pointer/UIButton.h"
#include "ui/views/CommonUIBase.h"

namespace soma {

void RegisterUIClasses() {
    RegisterClasses<InterfaceAnimManager, InterfaceAnmElement, MyGraphicRaycaster, UIButton, UIEventListener>();
    RegisterClasses<ObjectMouseEvent, ObjectTriggerEvent>();
    RegisterClasses<ObjectShowerUIBase>(ClassKind::View);
    ReflectUtil::RegistCodeClass(ClassOf<UIEventCode>(), UIEventCode::All);
    ManagerCenter::RegistArea<UIModuleManager>(AreaCode::UI);
}

} // namespace soma
