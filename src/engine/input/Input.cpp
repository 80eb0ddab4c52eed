/*
 * Turns a queue of input events into a state that can be polled for one frame. `Post` only queues;
 * `BeginFrame` clears what belonged to the last frame and takes in events in order until
 * `MustWait` holds one back. Each goes through the `Take` for its type, which updates the one
 * `state` that the queries read. Events left in the queue wait for the next `BeginFrame`.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <deque>
#include <set>

#include "engine/core/Clock.h"

namespace soma {
namespace {

constexpr float AxisGain = 0.1f;
const Vec2 OffScreen{-1, -1};

template <class Id>
struct Switches {
    std::set<Id> held, pressed, released;

    // Only a change counts: a repeated press finds the id in `held` already, and a release without
    // a press finds nothing to erase, so neither is reported.
    void Set(Id id, bool down) {
        if (down && held.insert(id).second)
            pressed.insert(id);
        else if (!down && held.erase(id) > 0)
            released.insert(id);
    }
    void BeginFrame() {
        pressed.clear();
        released.clear();
    }
};

struct State {
    std::deque<InputEvent> queue;
    std::vector<InputEvent> taken;
    Switches<MouseButton> buttons;
    Switches<Key> keys;
    std::optional<Vec2> mouse;
    Vec2 mouseDelta, wheel;
    std::vector<Touch> touches;
} state;

bool IsOver(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
}

bool WentDownOrUp(const Touch& touch) {
    return touch.phase == TouchPhase::Began || IsOver(touch);
}

Touch* FindTouch(int finger) {
    const auto found = std::ranges::find(state.touches, finger, &Touch::finger);
    return found == state.touches.end() ? nullptr : &*found;
}

/// Whether the event would hide from polling something that this frame has already taken in.
bool MustWait(const InputEvent& event) {
    // A button that changed holds back whatever follows, even a move, so the mouse stays where the
    // click was.
    if (!state.buttons.pressed.empty() || !state.buttons.released.empty())
        return true;
    if (const auto* finger = std::get_if<TouchEvent>(&event)) {
        const Touch* touch = FindTouch(finger->finger);
        return touch && WentDownOrUp(*touch);
    }
    // A key going down waits only if it was itself released in this frame, but one going up waits
    // if any key was pressed. Of A down, B down, A up, the first two are taken now and the last in
    // the next frame.
    if (const auto* key = std::get_if<KeyEvent>(&event))
        return key->down ? state.keys.released.contains(key->key) : !state.keys.pressed.empty();
    return false;
}

void Take(const MouseMoveEvent& event) {
    state.mouseDelta += event.position - state.mouse.value_or(event.position);
    state.mouse = event.position;
}

void Take(const MouseButtonEvent& event) {
    state.buttons.Set(event.button, event.down);
}

void Take(const WheelEvent& event) {
    state.wheel += event.notches;
}

void Take(const TouchEvent& event) {
    Touch* touch = FindTouch(event.finger);
    if (!touch) {
        // A finger that is not known can only begin. This also drops what still comes from one
        // that was cancelled and removed.
        if (event.phase == TouchPhase::Began)
            state.touches.push_back({event.finger, event.phase, event.position, {}, Clock::UnscaledTime()});
        return;
    }
    if (event.position != touch->position)
        touch->movedAt = Clock::UnscaledTime();
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    // Short of an end, the phase follows from the movement summed over the frame and not from the
    // event: 5 pixels there and 5 back is `Stationary`, though `movedAt` has changed.
    if (event.phase == TouchPhase::Ended || event.phase == TouchPhase::Cancelled)
        touch->phase = event.phase;
    else
        touch->phase = touch->delta == Vec2{} ? TouchPhase::Stationary : TouchPhase::Moved;
}

void Take(KeyEvent& event) {
    state.keys.Set(event.key, event.down);
    // Asked after `Set`, so that pressing a shift key already reports shift as held.
    event.modifiers = Input::HeldModifiers();
}

// Text is read from `Events`.
void Take(const TextEvent&) {}
void Take(const CompositionEvent&) {}

} // namespace

void Input::Post(InputEvent event) {
    state.queue.push_back(std::move(event));
}

bool Input::HasPending() {
    return !state.queue.empty();
}

const std::vector<InputEvent>& Input::Events() {
    return state.taken;
}

bool Input::IsHeld(MouseButton button) {
    return state.buttons.held.contains(button);
}

bool Input::WasPressed(MouseButton button) {
    return state.buttons.pressed.contains(button);
}

bool Input::WasReleased(MouseButton button) {
    return state.buttons.released.contains(button);
}

Vec2 Input::MousePosition() {
    return state.mouse.value_or(OffScreen);
}

Vec2 Input::MouseDelta() {
    return state.mouseDelta;
}

Vec2 Input::MouseAxes() {
    return state.mouseDelta * AxisGain;
}

Vec2 Input::Wheel() {
    return state.wheel;
}

float Input::WheelAxis() {
    return state.wheel.y * AxisGain;
}

bool Input::IsHeld(Key key) {
    return state.keys.held.contains(key);
}

bool Input::WasPressed(Key key) {
    return state.keys.pressed.contains(key);
}

bool Input::WasReleased(Key key) {
    return state.keys.released.contains(key);
}

Modifiers Input::HeldModifiers() {
    return {.control = IsHeld(Key::LeftControl) || IsHeld(Key::RightControl),
            .shift = IsHeld(Key::LeftShift) || IsHeld(Key::RightShift),
            .alt = IsHeld(Key::LeftAlt) || IsHeld(Key::RightAlt)};
}

const std::vector<Touch>& Input::Touches() {
    return state.touches;
}

void Input::CancelTouch(int finger) {
    // Acts at once, without the queue; the next `BeginFrame` removes the finger.
    if (Touch* touch = FindTouch(finger))
        touch->phase = TouchPhase::Cancelled;
}

void Input::BeginFrame() {
    state.taken.clear();
    state.buttons.BeginFrame();
    state.keys.BeginFrame();
    state.mouseDelta = state.wheel = {};
    // Comes before the loop below, which would turn an ended finger back into a resting one.
    std::erase_if(state.touches, IsOver);
    for (Touch& touch : state.touches)
        touch = {touch.finger, TouchPhase::Stationary, touch.position, {}, touch.movedAt};

    while (HasPending() && !MustWait(state.queue.front())) {
        state.taken.push_back(std::move(state.queue.front()));
        state.queue.pop_front();
        // Works on the stored event, so that the modifiers filled in for a key reach `Events`.
        std::visit([](auto& event) { Take(event); }, state.taken.back());
    }
}

void Input::Reset() {
    state = {};
}

} // namespace soma
