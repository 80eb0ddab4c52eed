#pragma once

#include <vector>

#include "engine/input/InputEvent.h"

namespace soma {

struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 delta; ///< Since the last frame.
    /// The unscaled time of its press or of its last movement.
    double movedAt = 0;
};

/// Mouse, keys and fingers as they are in this frame. The window and tests feed the same queue.
///
/// Polling loses nothing, however slow the frame: a press or release ends the frame's intake, and what follows it
/// waits for the next frame. So a click always takes two frames, and the position is that of the press or release.
class Input {
public:
    static void Post(InputEvent event);
    static bool HasPending();
    /// What this frame took in, in order: for text fields, which need keys and text interleaved, with repeats.
    static const std::vector<InputEvent>& Events();

    static bool IsHeld(MouseButton button);
    static bool WasPressed(MouseButton button);
    static bool WasReleased(MouseButton button);
    /// Pixels from the bottom left. Off the screen until the mouse has been seen.
    static Vec2 MousePosition();
    /// Pixels since the last frame.
    static Vec2 MouseDelta();
    /// The axes "Mouse X" and "Mouse Y": a tenth of the pixels.
    static Vec2 MouseAxes();
    /// Notches in this frame; y is positive away from the user.
    static Vec2 Wheel();
    /// The wheel as an axis: a tenth for each notch.
    static float WheelAxis();

    static bool IsHeld(Key key);
    /// Not for the repeats of a held key.
    static bool WasPressed(Key key);
    static bool WasReleased(Key key);
    static Modifiers HeldModifiers();

    /// Oldest first. A finger is still there in the frame in which it ends.
    static const std::vector<Touch>& Touches();
    /// Ends a finger whose end the system has lost: it is cancelled in this frame, and what comes of it after is
    /// ignored up to its next press.
    static void CancelTouch(int finger);

    /// For the frame loop.
    static void BeginFrame();
    static void Reset();
};

} // namespace soma
