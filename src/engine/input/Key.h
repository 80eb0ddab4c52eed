#pragma once

#include <optional>
#include <string_view>

namespace soma {

/// Letters and digits are their capital ASCII codes, by the user's keyboard layout.
// clang-format off
enum class Key {
    Return, Escape, Backspace, Tab, Space, Delete, Insert, Home, End, PageUp, PageDown, Left, Right, Up, Down,
    LeftControl, RightControl, LeftShift, RightShift, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Digit0 = '0', Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    A = 'A', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
};
// clang-format on

/// The left or the right key of each.
struct Modifiers {
    bool control = false, shift = false, alt = false;
};

/// "a", "7", "page-up", "Left Ctrl", "shift" (the left one). Case, blanks, "-" and "_" make no difference.
std::optional<Key> ParseKey(std::string_view name);

} // namespace soma
