/*
 * Ties the three background toggles to the current camera and the close button to hiding the
 * window.
 */
#include "camera/SystemSetWindow.h"

#include "camera/CameraManage.h"

namespace soma {

void SystemSetWindow::InitView() {
    CommonUIBase::InitView();
    for (const int number : {1, 2, 3}) {
        Toggle& toggle = Child<Toggle>(fmt::format("Toggle_Bg{}", number));
        // Toggle 1 starts on without raising its event, so building the window recolours nothing.
        toggle.SetOnSilently(number == 1);
        toggle.OnValueChanged.Add(this, [&toggle](bool on) {
            // The toggle that goes off is ignored.
            if (Camera* camera = CameraManage::Instance().CurrentCamera(); camera && on)
                camera->backgroundColor = toggle.target->color;
        });
    }
    OnClick("Button_close", [this] { HideSelf(); });
}

} // namespace soma
