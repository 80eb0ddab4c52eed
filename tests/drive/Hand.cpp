#include "drive/Hand.h"

#include "engine/app/Screen.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/core/Clock.h"
#include "engine/core/Strings.h"
#include "engine/input/Input.h"

namespace soma::drive {
namespace {

float Fraction(int frame, int frames) {
    return static_cast<float>(frame) / static_cast<float>(frames);
}

} // namespace

Vec2 Hand::Flip(Vec2 point) {
    return {point.x, static_cast<float>(Screen::Height() - 1) - point.y};
}

void Hand::Send(InputEvent event) {
    Input::Post(std::move(event));
    while (Input::HasPending())
        mApplication.Frame();
}

void Hand::Move(Vec2 to, int frames) {
    const Vec2 from = Input::MousePosition();
    for (int frame = 1; frame <= frames; ++frame)
        Send(MouseMoveEvent{Lerp(from, Flip(to), Fraction(frame, frames))});
}

void Hand::Press(MouseButton button) {
    Send(MouseButtonEvent{button, true});
}

void Hand::Release(MouseButton button) {
    Send(MouseButtonEvent{button, false});
    mLastRelease = Clock::UnscaledTime();
}

void Hand::Tap(Vec2 at, MouseButton button) {
    Drag(at, at, 0, button);
}

void Hand::Drag(Vec2 from, Vec2 to, int frames, MouseButton button) {
    Move(from);
    Press(button);
    Move(to, frames);
    Release(button);
}

void Hand::Wheel(int notches) {
    for (int notch = 0; notch < std::abs(notches); ++notch)
        Send(WheelEvent{{0, notches > 0 ? 1 : -1}});
}

void Hand::Pinch(Vec2 center, float from, float to, int frames) {
    const auto send = [&](TouchPhase phase, float distance) {
        const Vec2 offset{distance / 2, 0};
        Input::Post(TouchEvent{0, phase, Flip(center - offset)});
        Send(TouchEvent{1, phase, Flip(center + offset)});
    };
    send(TouchPhase::Began, from);
    for (int frame = 1; frame <= frames; ++frame)
        send(TouchPhase::Moved, Lerp(from, to, Fraction(frame, frames)));
    send(TouchPhase::Ended, to);
}

void Hand::OutwaitDoubleClick() {
    while (mLastRelease && Clock::UnscaledTime() - *mLastRelease <= EventSystem::DoubleClickTime)
        mApplication.Frame();
}

void Hand::SetKey(Key key, bool down) {
    Send(KeyEvent{key, down});
}

void Hand::Strike(const std::vector<Key>& chord) {
    for (const Key key : chord)
        SetKey(key, true);
    for (auto key = chord.rbegin(); key != chord.rend(); ++key)
        SetKey(*key, false);
}

void Hand::Type(std::string text) {
    Send(TextEvent{std::move(text)});
}

void Hand::Compose(std::string text) {
    const int caret = static_cast<int>(strings::Length(text));
    Send(CompositionEvent{std::move(text), caret});
}

} // namespace soma::drive
