/*
 * Puts the UI manager into 3D mode and drives it from the keyboard, while the views open one
 * another by name. TestWorldUI leads to TestWorldUI2 and that to TestWorldUIBack, and each has a
 * button that hides itself. The shared base class marks them all as NeedBack and supplies the two
 * methods that wire such buttons.
 */
#include "shell/dev/ui/Test3DU.h"

#include "camera/CameraControlManager.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "framework/services/AppFacade.h"
#include "framework/services/SimpleContext.h"
#include "resources/builtin/ResourceLoader.h"
#include "ui/managers/UIMgr.h"

namespace soma {

void Test3DU::Created() {
    SimpleContext::Regist<IResLoad>(&ResourceLoader::Instance());
    // This pointer is separate from the service registered above and may be null here.
    if (AppFacade::ResManger)
        AppFacade::ResManger->SetLocalResource(true);
    // The mode is chosen before the manager is initialized.
    UIMgr::Instance().SetUIMode(UIMgr::UIModeType::UI3D);
    UIMgr::Instance().Initialize("WorldUI");
    // Every hide sends the camera a message, and this scene has no installer to bind its codes.
    CameraControlManager::Instance().OnInit();
}

void Test3DU::Update() {
    UIMgr& ui = UIMgr::Instance();
    if (Input::WasPressed(Key::Digit1))
        ui.ShowUI("TestWorldUI");
    // Checked between the two other keys: in a single frame, space clears what key 1 has just
    // shown, but key 2 shows its view after the clearing.
    if (Input::WasPressed(Key::Space))
        ui.Clear();
    if (Input::WasPressed(Key::Digit2)) {
        ui.HideUI("TestWorldUI");
        ui.ShowUI("TestWorldUI");
    }
}

void TestWorldView::Update() {
    // Logged on every update, so the log tells which views are being updated.
    Log::Info("{}  ", UIPrefabName());
}

void TestWorldView::HideOnClick(std::string_view button) {
    OnClick(button, [this] { HideSelf(); });
}

void TestWorldView::ShowOnClick(std::string_view button, std::string viewName) {
    // The name is copied into the handler, which runs after this call has returned.
    OnClick(button, [viewName] { UIMgr::Instance().Show3DUI(viewName); });
}

void TestWorldUI::InitView() {
    TestWorldView::InitView();
    HideOnClick("Button1");
    ShowOnClick("Button2", "TestWorldUI2");
}

void TestWorldUI2::InitView() {
    TestWorldView::InitView();
    HideOnClick("Button1");
    ShowOnClick("Button2", "TestWorldUIBack");
}

void TestWorldUIBack::InitView() {
    TestWorldView::InitView();
    HideOnClick("Button_Back");
}

} // namespace soma
