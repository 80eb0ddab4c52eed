#pragma once

#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Math.h"

namespace soma {

/// A finger, or the mouse with its left button. In one frame it may move, and then be pressed or released, never both.
struct Pointer {
    static constexpr int MouseId = -1;

    int id = MouseId; ///< Else the finger's number.
    Vec2 position;
    Vec2 delta; ///< Since the last frame.
    bool moved = false;
    bool pressed = false;
    bool held = false; ///< From the frame of the press up to the one before the release.
    bool released = false;
    bool cancelled = false; ///< Taken away by the system, in place of a release.

    bool IsMouse() const { return id == MouseId; }
};

/// Mouse and fingers as one kind of thing. A frame raises `OnUpdated`, `OnPressed` and `OnFrame`; then the UI and the
/// objects get their events; then come `OnReleased`, `OnRemoved` and `OnCancelled`.
class Pointers {
public:
    /// Carries the pointers concerned, at least one.
    using Event = Action<const std::vector<Pointer>&>;

    /// The fingers, oldest first, and the mouse once it has been seen.
    static const std::vector<Pointer>& All();

    /// Real movement only, pressed or hovering.
    static Event& OnUpdated();
    static Event& OnPressed();
    /// Every frame, for gestures.
    static Action<>& OnFrame();
    static Event& OnReleased();
    /// Follows every release, also the mouse's.
    static Event& OnRemoved();
    static Event& OnCancelled();

    /// For the frame loop, after `Input::BeginFrame`.
    static void RaisePressesAndMoves();
    static void RaiseReleases();
    static void Reset();
};

} // namespace soma
