#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/app/Application.h"
#include "engine/input/InputEvent.h"

namespace soma::drive {

/// Raw input, through the queue that the window feeds. Each operation runs frames until the application has taken it.
/// Positions are pixels from the top left, as in a screenshot.
class Hand {
public:
    explicit Hand(Application& application) : mApplication(application) {}

    /// Between top-left pixels and the engine's screen points, either way.
    static Vec2 Flip(Vec2 point);

    void Move(Vec2 to, int frames = 1);
    void Press(MouseButton button = MouseButton::Left);
    void Release(MouseButton button = MouseButton::Left);
    void Tap(Vec2 at, MouseButton button = MouseButton::Left);
    void Drag(Vec2 from, Vec2 to, int frames, MouseButton button = MouseButton::Left);
    /// One notch a frame; positive is away from the user.
    void Wheel(int notches);
    /// Two fingers side by side around `center`, from one distance to another.
    void Pinch(Vec2 center, float from, float to, int frames);
    /// One event of one finger, as the window posts it.
    void Finger(int finger, TouchPhase phase, Vec2 at);
    /// `count` fingers in a row around `center`, a finger's width apart, that come down, move by `by` together over
    /// `frames` frames and lift. They take the lowest numbers that no finger down has.
    void Fingers(int count, Vec2 center, Vec2 by, int frames);
    /// Lets enough time pass that the next press is not the second of a double click.
    void OutwaitDoubleClick();

    void SetKey(Key key, bool down);
    /// Presses the keys in order and releases them in reverse: {Key::LeftControl, Key::A}.
    void Strike(const std::vector<Key>& chord);
    void Type(std::string text);
    /// Unfinished text of an input method.
    void Compose(std::string text);

    /// One frame of the application, timed: each of those that the steps run goes through here.
    void Frame();
    /// The longest frame in wall milliseconds since the last call, or since the start; starts counting again.
    double TakeLongestFrame() { return std::exchange(mLongestFrame, 0); }

private:
    void Send(InputEvent event);
    /// Runs frames until the application has taken all that was posted.
    void Flush();
    /// Each finger's event in one frame.
    void SendTouches(TouchPhase phase, const std::vector<std::pair<int, Vec2>>& fingers);

    Application& mApplication;
    std::optional<double> mLastRelease;
    double mLongestFrame = 0;
};

} // namespace soma::drive
