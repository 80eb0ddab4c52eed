/*
 * Turns gestures of a user into input events and runs the application's frames that take them in.
 * Mouse and key events go through Send, and touches through SendTouches; both run frames until no
 * input is pending. A call therefore returns when its events have been handed over, and the next
 * gesture starts from there. Frame is the one place where the application advances, and it keeps
 * the longest time taken.
 */
#include "drive/Hand.h"

#include "engine/app/Screen.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/core/Clock.h"
#include "engine/core/Strings.h"
#include "engine/input/Input.h"

namespace soma::drive {
namespace {

/// In pixels: about a finger's width on a board.
constexpr float FingerSpacing = 100;

// The last step gives exactly 1, so a movement ends on its goal without a rest from rounding.
float Fraction(int frame, int frames) {
    return static_cast<float>(frame) / static_cast<float>(frames);
}

} // namespace

Vec2 Hand::Flip(Vec2 point) {
    // Callers count y from the bottom, events from the top. At a height of 480 a y of 0 becomes
    // 479, and 479 becomes 0.
    return {point.x, static_cast<float>(Screen::Height() - 1) - point.y};
}

void Hand::Send(InputEvent event) {
    Input::Post(std::move(event));
    Flush();
}

void Hand::Flush() {
    while (Input::HasPending())
        Frame();
}

void Hand::Frame() {
    const double start = Clock::RealTime();
    mApplication.Frame();
    mLongestFrame = std::max(mLongestFrame, (Clock::RealTime() - start) * 1000);
}

void Hand::Move(Vec2 to, int frames) {
    const Vec2 from = Input::MousePosition();
    // With 0 frames nothing is sent and the pointer stays where it is.
    for (int frame = 1; frame <= frames; ++frame)
        Send(MouseMoveEvent{Lerp(from, Flip(to), Fraction(frame, frames))});
}

void Hand::Press(MouseButton button) {
    Send(MouseButtonEvent{button, true});
}

void Hand::Release(MouseButton button) {
    Send(MouseButtonEvent{button, false});
    // Noted after the frames that took in the release; OutwaitDoubleClick counts from here.
    mLastRelease = Clock::UnscaledTime();
}

void Hand::Tap(Vec2 at, MouseButton button) {
    // No frames between press and release means no movement, so this cannot pass for a drag.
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

void Hand::SendTouches(TouchPhase phase, const std::vector<std::pair<int, Vec2>>& fingers) {
    // The fingers are all posted before a frame runs, unlike mouse events, which are sent one at a
    // time.
    for (const auto& [finger, at] : fingers)
        Input::Post(TouchEvent{finger, phase, Flip(at)});
    Flush();
}

void Hand::Pinch(Vec2 center, float from, float to, int frames) {
    const auto send = [&](TouchPhase phase, float distance) {
        // Each finger is half the distance from the centre: from 100 to 200 they go from 50 to 100
        // pixels off.
        const Vec2 offset{distance / 2, 0};
        SendTouches(phase, {{0, center - offset}, {1, center + offset}});
    };
    send(TouchPhase::Began, from);
    for (int frame = 1; frame <= frames; ++frame)
        send(TouchPhase::Moved, Lerp(from, to, Fraction(frame, frames)));
    send(TouchPhase::Ended, to);
}

void Hand::Finger(int finger, TouchPhase phase, Vec2 at) {
    SendTouches(phase, {{finger, at}});
}

void Hand::Fingers(int count, Vec2 center, Vec2 by, int frames) {
    std::vector<std::pair<int, Vec2>> fingers;
    // Centres the row: three fingers stand at -100, 0 and 100 from the middle.
    const float first = -FingerSpacing * static_cast<float>(count - 1) / 2;
    for (int finger = 0; std::ssize(fingers) < count; ++finger)
        if (std::ranges::find(Input::Touches(), finger, &Touch::finger) == Input::Touches().end())
            fingers.emplace_back(finger, center + Vec2(first + FingerSpacing * static_cast<float>(fingers.size()), 0));
    const auto send = [&](TouchPhase phase, Vec2 moved) {
        // Each step starts from a copy of the first places, as the offset is the whole way so far
        // and not the last step.
        auto placed = fingers;
        for (auto& [finger, at] : placed)
            at += moved;
        SendTouches(phase, placed);
    };
    send(TouchPhase::Began, {});
    for (int frame = 1; frame <= frames; ++frame)
        send(TouchPhase::Moved, by * Fraction(frame, frames));
    send(TouchPhase::Ended, by);
}

void Hand::OutwaitDoubleClick() {
    // Without an earlier release there is nothing to wait for. At exactly the double click time
    // one more frame is run.
    while (mLastRelease && Clock::UnscaledTime() - *mLastRelease <= EventSystem::DoubleClickTime)
        Frame();
}

void Hand::SetKey(Key key, bool down) {
    Send(KeyEvent{key, down});
}

void Hand::Strike(const std::vector<Key>& chord) {
    for (const Key key : chord)
        SetKey(key, true);
    // Released in reverse order, so that a modifier pressed first is still held when the last key
    // goes up.
    for (auto key = chord.rbegin(); key != chord.rend(); ++key)
        SetKey(*key, false);
}

void Hand::Type(std::string text) {
    Send(TextEvent{std::move(text)});
}

void Hand::Compose(std::string text) {
    // Counted before the text is moved away below, and placed at the end of the composition.
    const int caret = static_cast<int>(strings::Length(text));
    Send(CompositionEvent{std::move(text), caret});
}

} // namespace soma::drive
