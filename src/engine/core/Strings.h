#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

// Text is UTF-8. Nothing here looks at the locale.
namespace soma::strings {

/// A malformed sequence gives U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);
bool IsValidUtf8(std::string_view text);
/// In characters.
std::size_t Length(std::string_view text);

/// Unicode white space, so also U+3000.
bool IsSpace(char32_t character);
std::string_view Trim(std::string_view text);
std::string_view WithoutByteOrderMark(std::string_view text);

/// Only ASCII letters change case.
std::string Lower(std::string_view text);
std::string Upper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

std::string Replace(std::string_view text, std::string_view from, std::string_view to);
/// Control characters as "\x00", so that a line in a log stays one line of text.
std::string Escaped(std::string_view text);
/// Keeps empty pieces: "a,,b" gives three.
std::vector<std::string> Split(std::string_view text, char separator);
/// Splits at blanks and commas and drops empty pieces: "1, 2 3" gives three.
std::vector<std::string> Words(std::string_view text);

/// The whole text, less surrounding white space, must be one finite number.
template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+'))
        text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

/// "#RGB", "#RRGGBB", "#RRGGBBAA" or one of the names in `colors`.
std::optional<Color> ParseColor(std::string_view text);

/// With exactly `decimals` places, halves rounded away from zero.
std::string Fixed(double value, int decimals);

} // namespace soma::strings
