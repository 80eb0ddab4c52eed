#pragma once

namespace soma::anatomy {

/// The messenger events that the model on top answers. `SELECT_MULTI`, `DRAG_MOVE` and `ANATOMY` carry a bool.
enum class AnatomyMessageType {
    SELECT_MULTI,
    HIDE_SELECTION,
    HIDE_OTHER,
    INVERT_SELECTION,
    TRANSPARENT_SELECTION,
    TRANSPARENT_OTHER,
    RESET,
    CANCEL,    ///< Undo.
    FORCUS,    ///< Fly to the part clicked last.
    DRAG_MOVE, ///< Take-apart mode.
    ANATOMY,   ///< Click-to-hide mode.
};

} // namespace soma::anatomy
