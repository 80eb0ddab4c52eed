#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

namespace soma {

namespace detail {

inline constexpr int MostEnumerators = 40;

/// The compiler spells the argument as "Value = Ease::Linear]", or as "Value = (Ease)7]" if it has no name.
template <auto Value>
consteval std::string_view EnumeratorName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text = text.substr(text.find("Value = "));
    text = text.substr(0, text.find_first_of(";]"));
    text = text.substr(text.find_last_of(": )") + 1);
    return text[0] >= '0' && text[0] <= '9' ? std::string_view() : text;
}

template <class E, int... Values>
consteval auto EnumeratorNames(std::integer_sequence<int, Values...>) {
    return std::array{EnumeratorName<static_cast<E>(Values)>()...};
}

template <class E>
inline constexpr auto EnumNames = EnumeratorNames<E>(std::make_integer_sequence<int, MostEnumerators>());

std::optional<int> FindEnumerator(std::span<const std::string_view> names, std::string_view name);

} // namespace detail

/// The name in the source of a scoped enumerator from 0 to 39; empty for any other value.
template <class E>
constexpr std::string_view EnumName(E value) {
    const auto index = static_cast<std::size_t>(value);
    return index < detail::MostEnumerators ? detail::EnumNames<E>[index] : std::string_view();
}

/// Case, "-" and "_" make no difference: "top-left" is `TopLeft`.
template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto value = detail::FindEnumerator(detail::EnumNames<E>, name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

} // namespace soma
