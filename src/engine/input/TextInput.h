#pragma once

#include <string>

#include "engine/core/Math.h"

namespace soma {

/// Switches the system's input method or screen keyboard. The text itself arrives in `Input::Events` as `TextEvent`
/// and `CompositionEvent`.
class TextInput {
public:
    /// While a field has the focus.
    static void Begin();
    static void End();
    static bool IsActive();
    /// Where the input method shows its candidates: screen pixels from the bottom left.
    static void SetCaretRect(const Rect& caret);
};

/// The system's clipboard. Without a window it is the process's own.
class Clipboard {
public:
    static std::string Text();
    static void SetText(const std::string& text);
};

} // namespace soma
