/*
 * Shows one of three text pages at a time, picked by toggles. ShowView goes back to the first tab
 * and locks the camera, and HideView unlocks it. Dispose does so too if mHoldsCamera says that the
 * lock is still held.
 */
#include "ui/windows/AboutUsWindow.h"

#include <array>

#include "engine/canvas/controls/ScrollView.h"
#include "framework/bus/ManagerCenter.h"

namespace soma {
namespace {

// Each name serves twice: "主编" gives the toggle "Toggle_主编" and the page "Scroll View_主编", so the
// objects in the template have to match.
constexpr std::array<std::string_view, 3> Tabs{"主编", "编写团队", "岚川社"};

std::string ToggleOf(std::string_view tab) {
    return fmt::format("Toggle_{}", tab);
}

} // namespace

void AboutUsWindow::InitView() {
    CommonUIBase::InitView();
    for (const std::string_view tab : Tabs)
        OnToggle(ToggleOf(tab), [this, tab](bool on) {
            if (on)
                SetTextContentActive(tab);
        });
    for (const char* button : {"Button_按钮关闭", "Button_窗口关闭"})
        OnClick(button, [this] { HideSelf(); });
}

void AboutUsWindow::ShowView(const Action<>& action) {
    Child<Toggle>(ToggleOf(Tabs.front())).SetOn(true);
    // Called directly as well, so that the first page does not depend on the toggle reporting a
    // change.
    SetTextContentActive(Tabs.front());
    // Before the show, whose action may hide the window again.
    HoldCamera(true);
    CommonUIBase::ShowView(action);
}

void AboutUsWindow::HideView(const Action<>& action) {
    HoldCamera(false);
    CommonUIBase::HideView(action);
}

void AboutUsWindow::Dispose() {
    if (mHoldsCamera)
        HoldCamera(false);
    CommonUIBase::Dispose();
}

void AboutUsWindow::HoldCamera(bool hold) {
    mHoldsCamera = hold;
    ManagerCenter::Dispatch(AreaCode::CAMERA, hold ? "CAM_LOCK" : "CAM_UNLOCK");
}

void AboutUsWindow::SetTextContentActive(std::string_view tab) {
    SceneObject& pages = Child("Image_TextBg");
    const SceneObject* wanted = pages.Find(fmt::format("Scroll View_{}", tab));
    // Checked before the loop, which would otherwise switch every page off.
    if (!wanted)
        return;
    for (SceneObject* page : pages.Children())
        page->SetActive(page == wanted);
    if (ScrollView* view = wanted->Get<ScrollView>())
        view->SetOffset({});
}

} // namespace soma
