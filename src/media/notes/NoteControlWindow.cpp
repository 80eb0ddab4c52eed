/*
 * Wires the pen bar's toggles and buttons to the note controller and builds the painter that draws
 * what the controller announces. A click on a tool, colour or size becomes a call on the
 * controller, whose event then reaches the painter's sheet. Saving locks the tools through a
 * shared flag until the image window reports back or this window has been hidden. Showing the
 * window opens the controller; hiding it closes the controller and puts the toggles back to their
 * starting state.
 */
#include "media/notes/NoteControlWindow.h"

#include "engine/app/Screen.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/core/Log.h"
#include "media/captures/ImageShowWinow.h"
#include "media/notes/NoteController.h"
#include "ui/UIEventCode.h"

namespace soma {
namespace {

/// Of colours, and of sizes.
constexpr int ChoiceCount = 4;

NoteController& Hub() {
    return NoteController::Instance();
}

} // namespace

NoteControlWindow::NoteControlWindow() {
    // Paired with the RemoveAll in Dispose; without that, the static event would keep a handler to
    // a window that is gone.
    ImageShowWinow::CallBackImageSaveAction.Add(this, &NoteControlWindow::SetBtnActive);
}

void NoteControlWindow::InitView() {
    CommonUIBase::InitView();
    ShowColorsAndSizes();
    ConnectColorsAndSizes();
    ConnectTools();
    RegistButtonClickEvent("Button_关闭", &NoteControlWindow::Close);
    RegistButtonEvent("NoteClickBg", EventTriggerType::OnDown, &NoteControlWindow::AddNote);
    if (SceneObject* manage = FindChild("Button_管理"))
        manage->SetActive(false);
    // The painter exists only if the layout has this panel. Without it the window still opens, and
    // ShowView logs the lack.
    if (FindChild("PanitPanel"))
        mPainter = std::make_unique<notes::Painter>(Child<Image>("PanitPanel"));
}

void NoteControlWindow::ConnectColorsAndSizes() {
    for (int i = 0; i < ChoiceCount; ++i) {
        const std::string colorToggle = fmt::format("Toggle_Color_{}", i);
        // The name and the index are captured by value, because the handlers run long after the
        // loop has ended.
        OnToggle(colorToggle, [=, this](bool on) {
            if (!on)
                return;
            // The colour is read from the swatch at the moment of the click, so a recoloured
            // swatch in the layout needs no change here.
            const Color color = Child<Image>(colorToggle + "/Background").color;
            Log::Info("{}", color);
            Hub().SetBrushColor(color);
        });
        OnToggle(fmt::format("Toggle_Size_{}", i), [=, this](bool on) {
            if (on)
                ChooseSize(i);
        });
    }
}

// Sends a size only when it differs from the last one. From 0, a click on toggle 2 stores 2 and
// sends index 2; a repeated report of 2 finds it stored and sends nothing. The starting 0 agrees
// with the size that the controller's Open sets.
void NoteControlWindow::ChooseSize(int index) {
    // A click on the lit toggle of a group reports it again.
    if (std::exchange(mSize, index) != index)
        Hub().SetBrushSize(index);
}

void NoteControlWindow::ConnectTools() {
    // Both tools share this handler; open and close are member functions of the controller, picked
    // by the toggle's new state.
    const auto connect = [this](std::string_view toggle, auto open, auto close) {
        OnToggle(toggle, [=, this](bool on) {
            if (!mIsActive)
                return;
            // Lighting a tool ends note mode first, so that taps no longer add notes while
            // drawing.
            if (on)
                Hub().CloseNote();
            std::invoke(on ? open : close, Hub());
            ShowColorsAndSizes();
        });
    };
    connect("Button_铅笔", &NoteController::OpenBrush, &NoteController::CloseBrush);
    connect("Button_箭头", &NoteController::OpenArrow, &NoteController::CloseArrow);
    // On the button itself, which reports every click: a listener takes the second of a quick pair for a double click.
    OnClick("Button_撤销", [this] {
        if (mIsActive)
            Hub().Undo();
    });
    RegistButtonClickEvent("Button_保存", &NoteControlWindow::Save);
    Hub().OnOpenNote.Add(this, &NoteControlWindow::FollowNoteMode);
}

// Does nothing outside note mode, so ShowView can call it unconditionally.
void NoteControlWindow::FollowNoteMode() {
    if (!Hub().IsNoteOpen())
        return;
    if (ToggleGroup* tools = Child<Toggle>("Button_铅笔").Group())
        tools->SetAllOff();
    ShowColorsAndSizes();
}

void NoteControlWindow::ShowView(const Action<>& action) {
    // Open announces the pen even in note mode, so the mode has to be followed after it, not
    // before.
    Hub().Open();
    // Note mode may have begun before the window was made.
    FollowNoteMode();
    CommonUIBase::ShowView(action);
    if (!mPainter)
        Log::Error("窗口中没有找到绘图面板对象PanitPanel");
}

void NoteControlWindow::HideView(const Action<>& action) {
    // The controller is closed and the toggles are reset as part of the hidden action, not at
    // once. The caller's action is appended after this step.
    Action<> hidden(this, [this] {
        Hub().Close();
        Reset();
    });
    hidden.Add(action);
    CommonUIBase::HideView(hidden);
}

void NoteControlWindow::Dispose() {
    if (mPainter)
        mPainter->Dispose();
    ImageShowWinow::CallBackImageSaveAction.RemoveAll(this);
    CommonUIBase::Dispose();
}

void NoteControlWindow::AddNote(const EventData& event) {
    // Turns screen pixels into canvas units from the middle of the screen. With a 1920 by 1080
    // screen and a scale of 2, a press at (1160, 640) is (200, 100) from the centre and gives
    // (100, 50).
    const Vec2 fromCenter = event.Eventdata.position - Vec2(Screen::Extent() / 2);
    Hub().AddNote(Child("NotePanelBg"), {fromCenter / Canvas::RootOf(*UIObject)->ScaleFactor(), 0});
}

void NoteControlWindow::Save() {
    // The exchange lets just the first click through; further ones find the flag already false
    // until SetBtnActive or Reset raises it.
    if (!std::exchange(mIsActive, false))
        return;
    // The bars go before the shot is requested. The action handed over brings them back, but does
    // not unlock the tools.
    SetBarsActive(false);
    ImageShowWinow::ShowScreenShot({this, [this] { SetBarsActive(true); }});
}

// Hiding covers both bars, but on the way back the colours and sizes return only if the pen or the
// arrow is lit.
void NoteControlWindow::SetBarsActive(bool active) {
    Child("ModelNoteControlBar").SetActive(active);
    if (active)
        ShowColorsAndSizes();
    else
        Child("ColorSizePanel").SetActive(false);
}

void NoteControlWindow::ShowColorsAndSizes() {
    const bool drawing = Child<Toggle>("Button_铅笔").IsOn() || Child<Toggle>("Button_箭头").IsOn();
    Child("ColorSizePanel").SetActive(drawing);
}

void NoteControlWindow::SetBtnActive() {
    Log::Info("打开画笔");
    mIsActive = true;
}

void NoteControlWindow::Close() {
    HideWindow("NoteControlWindow");
    Hub().Close();
    HideWindow("ImageShowWinow");
}

void NoteControlWindow::Reset() {
    // The flag comes first, since the pen's handler ignores reports while it is false. Setting
    // size 0 also brings mSize back in step with the next Open.
    mIsActive = true;
    for (const char* toggle : {"Toggle_Color_0", "Toggle_Size_0", "Button_铅笔"})
        Child<Toggle>(toggle).SetOn(true);
}

} // namespace soma
