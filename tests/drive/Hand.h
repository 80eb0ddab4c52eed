#pragma once

#include <string>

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
    /// Lets enough time pass that the next press is not the second of a double click.
    void OutwaitDoubleClick();

    void SetKey(Key key, bool down);
    /// Presses the keys in order and releases them in reverse: {Key::LeftControl, Key::A}.
    void Strike(const std::vector<Key>& chord);
    void Type(std::string text);
    /// Unfinished text of an input method.
    void Compose(std::string text);

private:
    void Send(InputEvent event);

    Application& mApplication;
    std::optional<double> mLastRelease;
};

} // namespace soma::drive
