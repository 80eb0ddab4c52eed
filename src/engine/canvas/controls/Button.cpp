/*
 * Runs OnClick for a click that reaches a usable control, after the base has taken the event.
 */
#include "engine/canvas/controls/Button.h"

namespace soma {

bool Button::Wants(EventKind kind) const {
    return kind == EventKind::Click || Control::Wants(kind);
}

void Button::Receive(EventKind kind, const PointerEvent& event) {
    Control::Receive(kind, event);
    if (kind == EventKind::Click && IsUsable())
        OnClick();
}

} // namespace soma
