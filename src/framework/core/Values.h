#pragma once

#include <cmath>
#include <concepts>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Class.h"
#include "engine/core/Enum.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

// What payloads, properties and collections need to know of a value of any type.
namespace soma {

/// A list that is shared, edited in place and compared by identity.
template <class T>
using SharedList = std::shared_ptr<std::vector<T>>;

namespace detail {

template <class T>
inline constexpr bool IsReference = std::is_pointer_v<T>;
template <class T>
inline constexpr bool IsReference<Handle<T>> = true;
template <class T>
inline constexpr bool IsReference<std::shared_ptr<T>> = true;

} // namespace detail

/// A pointer, a `Handle` or a `shared_ptr`.
template <class T>
concept Reference = detail::IsReference<T>;

/// Text of any kind is kept as a string, and everything else as it is.
template <class T>
using Stored = std::conditional_t<std::convertible_to<T, std::string_view>, std::string, std::decay_t<T>>;

/// What stands for "no item": null, zero, or the colour with all channels zero.
template <class T>
T Nothing() {
    if constexpr (std::same_as<T, Color>)
        return colors::Clear;
    else
        return T{};
}

/// As `==`, except that NaN equals NaN.
template <class T>
bool Equals(const T& a, const T& b) {
    if constexpr (std::floating_point<T>)
        return a == b || (std::isnan(a) && std::isnan(b));
    else
        return a == b;
}

template <glm::length_t N>
bool Equals(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
    return glm::all(glm::equal(a, b) || (glm::isnan(a) && glm::isnan(b)));
}

inline bool Equals(const Color& a, const Color& b) {
    return Equals(Vec4(a.r, a.g, a.b, a.a), Vec4(b.r, b.g, b.b, b.a));
}

/// The place of the first item that `Equals` `wanted`, or -1.
template <class Items, class T>
int IndexIn(const Items& items, const T& wanted) {
    const auto found = std::ranges::find_if(items, [&](const T& item) { return Equals(item, wanted); });
    return found == std::ranges::end(items) ? -1 : static_cast<int>(found - std::ranges::begin(items));
}

/// Throws, and copies nothing, when the items do not fit from `index` on.
template <class T>
void CopyInto(const std::vector<T>& items, std::span<T> array, int index) {
    if (index < 0 || index + items.size() > array.size())
        throw std::out_of_range("the items do not fit into the array");
    std::ranges::copy(items, array.begin() + index);
}

/// "True", "2.5", an enumerator's name, "null", a class's own `ToString()` or `Name()`, and else its full name.
template <class T>
std::string ToText(const T& value) {
    if constexpr (std::same_as<T, bool>)
        return value ? "True" : "False";
    else if constexpr (std::is_enum_v<T>)
        return EnumName(value).empty() ? ToText(std::to_underlying(value)) : std::string(EnumName(value));
    else if constexpr (Reference<T>)
        return value ? ToText(*value) : "null";
    else if constexpr (requires { std::string(value.ToString()); })
        return value.ToString();
    else if constexpr (requires { std::string(value.Name()); })
        return std::string(value.Name());
    else if constexpr (!std::is_polymorphic_v<T> && std::is_default_constructible_v<fmt::formatter<T>> &&
                       (!std::ranges::range<T> || std::same_as<T, std::string>))
        return fmt::format("{}", value);
    else
        return FullTypeName(typeid(value));
}

} // namespace soma
