/*
 * Reads a key's name by reducing it to capitals without separators, then trying single characters,
 * aliases and the names of `Key`, in that order.
 */
#include "engine/input/Key.h"

#include <algorithm>
#include <map>

#include "engine/core/Enum.h"
#include "engine/core/Strings.h"

namespace soma {

std::optional<Key> ParseKey(std::string_view name) {
    static const std::map<std::string, Key> aliases{
        {"ENTER", Key::Return},         {"KEYPADENTER", Key::Return},     {"ESC", Key::Escape},
        {"CTRL", Key::LeftControl},     {"SHIFT", Key::LeftShift},        {"ALT", Key::LeftAlt},
        {"LEFTCTRL", Key::LeftControl}, {"RIGHTCTRL", Key::RightControl},
    };
    std::string plain = strings::Upper(name);
    std::erase_if(plain, [](char c) { return c == ' ' || c == '-' || c == '_'; });
    if (plain.empty())
        return std::nullopt;
    const char first = plain[0];
    // The codes of these keys are their characters, so "7" becomes `Digit7` by a cast.
    if (plain.size() == 1 && ((first >= '0' && first <= '9') || (first >= 'A' && first <= 'Z')))
        return static_cast<Key>(first);
    const auto alias = aliases.find(plain);
    // "Left Ctrl" has become LEFTCTRL and is found as an alias; "page-up" is PAGEUP and goes on to
    // `ParseEnum`.
    return alias != aliases.end() ? alias->second : ParseEnum<Key>(plain);
}

} // namespace soma
