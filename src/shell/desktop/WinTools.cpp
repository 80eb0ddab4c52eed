/*
 * Passes commands to the one window and remembers two things about it. `WinType` changes with each
 * command to minimise, maximise or restore, while `mIsMax` changes when `GetWindowState` looks at
 * the window, so the two can differ in between.
 */
#include "shell/desktop/WinTools.h"

#include "engine/app/Application.h"
#include "engine/app/Window.h"
#include "engine/core/Fields.h"

namespace soma {

WinTools::WinTools(int winWidth, int winHeight) {
    const Size size{winWidth, winHeight};
    // With a largest resolution of 1920x1080 and a window of 1280x720, the corner is (320, 180)
    // and the far corner (1600, 900).
    const Size corner = (Window::Resolutions().back().size - size) / 2;
    screenPostion = {Vec2(corner), Vec2(corner + size)};
}

void WinTools::SetWindowText(const std::string& windowName) {
    Window::SetTitle(windowName);
}

void WinTools::SetMin() {
    Window::Minimize();
    WinType = WinTypeEnum::MIN;
}

void WinTools::SetMax() {
    Window::Maximize();
    WinType = WinTypeEnum::MAX;
}

void WinTools::SetRestore() {
    Window::Restore();
    WinType = WinTypeEnum::WIN;
}

void WinTools::SetNoFrame(const Rect& rect) {
    SetRestore();
    Window::SetBorderless(true);
    Window::SetPosition(Size(rect.min));
    Application::Resize(Size(rect.Extent()));
    Window::Raise();
}

void WinTools::GetWindowState(const Action<bool>& state) {
    // The callback runs on a change alone, so this can be polled. Past this test the two values
    // differ, and flipping the stored one makes them equal.
    if (Window::IsMaximized() == mIsMax)
        return;
    mIsMax = !mIsMax;
    SetTaskBar(!mIsMax);
    state(mIsMax);
}

void WinTools::DragWindow() {
    Window::BeginDrag();
}

void WinTools::EndDragWindow() {
    Window::Raise();
}

void WinTools::SetTopmost() {
    Window::SetAlwaysOnTop(true);
}

void SetWindowText::Describe(Fields& fields) {
    fields.Add("WindowName", WindowName);
}

} // namespace soma
