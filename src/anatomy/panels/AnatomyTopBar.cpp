/*
 * Connects the title bar to the registered window tools: dragging moves the window, a double click
 * maximises or restores it. Every use checks for null tools first.
 */
#include "anatomy/panels/AnatomyTopBar.h"

#include "engine/app/Application.h"
#include "framework/services/SimpleContext.h"

namespace soma::anatomy {

void AnatomyTopBar::InitView() {
    mWinTools = SimpleContext::Get<IWindowTools>();
    OnClick("Button_Close", [] { Application::Quit(); });
    RegistButtonEvent("Image", EventTriggerType::OnBeginDrag, &AnatomyTopBar::DragWindow);
    RegistButtonEvent("Image", EventTriggerType::OnDbClick, &AnatomyTopBar::ToggleMaximized);
}

// Polling here keeps IsMax current for the drag and double-click handlers, and swaps the two
// buttons when the state changes.
void AnatomyTopBar::Update() {
    if (mWinTools)
        mWinTools->GetWindowState({this, &AnatomyTopBar::ShowWindowState});
}

void AnatomyTopBar::DragWindow() {
    if (mWinTools && !mWinTools->IsMax())
        mWinTools->DragWindow();
}

void AnatomyTopBar::ToggleMaximized() {
    if (mWinTools && mWinTools->IsMax())
        mWinTools->SetRestore();
    else if (mWinTools)
        mWinTools->SetMax();
}

void AnatomyTopBar::ShowWindowState(bool maximized) {
    Child("Button_Win").SetActive(maximized);
    Child("Button_Max").SetActive(!maximized);
}

} // namespace soma::anatomy
