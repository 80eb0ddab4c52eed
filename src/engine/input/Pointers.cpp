#include "engine/input/Pointers.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/io/FileDialog.h"

namespace soma {
namespace {

struct State {
    std::vector<Pointer> pointers;
    Vec2 lastMouse = Input::MousePosition();
    bool mouseSeen = false;
    /// The file dialogs opened when the mouse was last looked at.
    int dialogs = 0;
    Pointers::Event updated, pressed, released, removed, cancelled;
    Action<> frame;
};

State& TheState() {
    static State state;
    return state;
}

Pointer FromTouch(const Touch& touch) {
    const bool released = touch.phase == TouchPhase::Ended;
    const bool cancelled = touch.phase == TouchPhase::Cancelled;
    return {.id = touch.finger,
            .position = touch.position,
            .delta = touch.delta,
            .moved = touch.delta != Vec2{},
            .pressed = touch.phase == TouchPhase::Began,
            .held = !released && !cancelled,
            .released = released,
            .cancelled = cancelled};
}

Pointer FromMouse(Vec2 lastPosition) {
    return {.position = Input::MousePosition(),
            .delta = Input::MouseDelta(),
            .moved = Input::MousePosition() != lastPosition,
            .pressed = Input::WasPressed(MouseButton::Left),
            .held = Input::IsHeld(MouseButton::Left),
            .released = Input::WasReleased(MouseButton::Left)};
}

/// A finger that has rested this long while the mouse is used has been lost: a palm resting on a board, or a lift that
/// the system dropped.
constexpr double LostFingerSeconds = 3;

void CancelLostFingers(const Pointer& mouse) {
    const auto& touches = Input::Touches();
    const auto isLost = [](const Touch& touch) {
        return touch.phase == TouchPhase::Stationary && Clock::UnscaledTime() - touch.movedAt >= LostFingerSeconds;
    };
    // The mouse moves with a finger that moves, where a system makes a mouse of it; not with one that rests.
    if ((mouse.moved || mouse.pressed) && !touches.empty() && std::ranges::all_of(touches, isLost))
        for (const Touch& touch : touches)
            Input::CancelTouch(touch.finger);
}

bool IsAnyFingerDown() {
    return std::ranges::any_of(Input::Touches(),
                               [](const Touch& touch) { return touch.phase != TouchPhase::Cancelled; });
}

void Raise(const Pointers::Event& event, bool Pointer::* flag) {
    std::vector<Pointer> concerned;
    for (const Pointer& pointer : Pointers::All())
        if (pointer.*flag)
            concerned.push_back(pointer);
    if (!concerned.empty())
        Guarded([&] { event(concerned); });
}

} // namespace

const std::vector<Pointer>& Pointers::All() {
    return TheState().pointers;
}

Pointers::Event& Pointers::OnUpdated() {
    return TheState().updated;
}

Pointers::Event& Pointers::OnPressed() {
    return TheState().pressed;
}

Action<>& Pointers::OnFrame() {
    return TheState().frame;
}

Pointers::Event& Pointers::OnReleased() {
    return TheState().released;
}

Pointers::Event& Pointers::OnRemoved() {
    return TheState().removed;
}

Pointers::Event& Pointers::OnCancelled() {
    return TheState().cancelled;
}

void Pointers::RaisePressesAndMoves() {
    State& state = TheState();
    const Pointer mouse = FromMouse(state.lastMouse);
    state.lastMouse = mouse.position;
    CancelLostFingers(mouse);
    state.pointers.clear();
    for (const Touch& touch : Input::Touches())
        state.pointers.push_back(FromTouch(touch));
    // A system may move its pointer to where a finger touches, where it then rests and would keep a control lit: the
    // mouse counts again only once it moves while no finger is down. A file dialog has taken it away too.
    const int dialogs = FileDialog::Openings();
    if (std::exchange(state.dialogs, dialogs) != dialogs || FileDialog::IsOpen())
        state.mouseSeen = false;
    else if (!IsAnyFingerDown())
        state.mouseSeen |= mouse.moved || mouse.pressed;
    else if (!mouse.held && !mouse.released)
        state.mouseSeen = false;
    if (state.mouseSeen)
        state.pointers.push_back(mouse);

    Raise(state.updated, &Pointer::moved);
    Raise(state.pressed, &Pointer::pressed);
    Guarded(state.frame);
}

void Pointers::RaiseReleases() {
    Raise(OnReleased(), &Pointer::released);
    Raise(OnRemoved(), &Pointer::released);
    Raise(OnCancelled(), &Pointer::cancelled);
}

void Pointers::Reset() {
    TheState() = {};
}

} // namespace soma
