/*
 * Shows the path it is given and runs the show's action only when OK is clicked; the back button
 * just hides the window.
 */
#include "tools/packaging/windows/AskDeletWindow.h"

namespace soma {

void AskDeletWindow::InitView() {
    ModelZipUIViewBase::InitView();
    OnClick("Button_ok", &AskDeletWindow::Confirm);
    OnClick("Button_back", [this] { HideSelf(); });
}

void AskDeletWindow::UpdateView(const Any& uiData) {
    ModelZipUIViewBase::UpdateView(uiData);
    SetText("Image/TextName", uiData.ToString());
}

void AskDeletWindow::ShowView(const Action<>& action) {
    ModelZipUIViewBase::ShowView({});
    ConfirmButtonAction = action;
}

void AskDeletWindow::Confirm() {
    // Emptied before it runs, so that a later click does not run the same action again.
    std::exchange(ConfirmButtonAction, {})();
    HideSelf();
}

void AskDeletWindow::Dispose() {
    ConfirmButtonAction = {};
    ModelZipUIViewBase::Dispose();
}

} // namespace soma
