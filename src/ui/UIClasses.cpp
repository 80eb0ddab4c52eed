#include "ui/UIClasses.h"

#include "framework/services/ReflectUtil.h"
#include "ui/bars/RightToolBar.h"
#include "ui/bars/TopBar.h"
#include "ui/input/ObjectMouseEvent.h"
#include "ui/input/ObjectTriggerEvent.h"
#include "ui/managers/UIControlManager.h"
#include "ui/pointer/MyGraphicRaycaster.h"
#include "ui/pointer/UIButton.h"
#include "ui/tree/TreeButtonView.h"
#include "ui/windows/AboutUsWindow.h"
#include "ui/windows/HelpWindow.h"
#include "ui/windows/MessageBoxWinow.h"
#include "ui/windows/TipWindow.h"
#include "ui/windows/WaitPage.h"

namespace soma {

void RegisterUIClasses() {
    RegisterClasses<InterfaceAnimManager, InterfaceAnmElement, MyGraphicRaycaster, UIButton, UIEventListener>();
    RegisterClasses<ObjectMouseEvent, ObjectTriggerEvent>();
    RegisterClasses<TreeButtonView, TreeParentButtonView>();
    RegisterClasses<ObjectShowerUIBase, RightToolBar, TopBar>(ClassKind::View);
    RegisterClasses<AboutUsWindow, HelpWindow, MessageBoxWinow, TipWindow, WaitPage>(ClassKind::View);
    ReflectUtil::RegistCodeClass(ClassOf<UIEventCode>(), UIEventCode::All);
    ManagerCenter::RegistArea<UIModuleManager>(AreaCode::UI);
}

} // namespace soma
