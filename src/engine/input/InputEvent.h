#pragma once

#include <string>
#include <variant>

#include "engine/core/Math.h"
#include "engine/input/Key.h"

// Positions are screen pixels from the bottom left.
namespace soma {

enum class MouseButton { Left, Right, Middle };
enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct MouseMoveEvent {
    Vec2 position;
};

/// Happens where the mouse is.
struct MouseButtonEvent {
    MouseButton button = MouseButton::Left;
    bool down = true;
};

struct WheelEvent {
    Vec2 notches; ///< y is positive away from the user, x to the right.
};

struct TouchEvent {
    int finger = 0; ///< 0 or more, and the same from `Began` to the end.
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
};

/// A key that is held repeats its `down` event.
struct KeyEvent {
    Key key{};
    bool down = true;
    /// Filled in by the queue: what was held at that moment.
    Modifiers modifiers;
};

/// Finished text, typed or committed by an input method.
struct TextEvent {
    std::string text;
};

/// What an input method is still putting together. It replaces the last one; empty ends the composition.
struct CompositionEvent {
    std::string text;
    int caret = 0; ///< In characters.
};

using InputEvent =
    std::variant<MouseMoveEvent, MouseButtonEvent, WheelEvent, TouchEvent, KeyEvent, TextEvent, CompositionEvent>;

} // namespace soma
