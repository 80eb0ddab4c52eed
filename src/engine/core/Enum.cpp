/*
 * Finds an enumerator by its simplified name and returns its index, which is its value: "Top_Left"
 * and "top-left" both compare as "topleft".
 */
#include "engine/core/Enum.h"

#include "engine/core/Strings.h"

namespace soma::detail {
namespace {

std::string Simplified(std::string_view name) {
    std::string simple = strings::Lower(name);
    std::erase_if(simple, [](char c) { return c == '-' || c == '_'; });
    return simple;
}

} // namespace

std::optional<int> FindEnumerator(std::span<const std::string_view> names, std::string_view name) {
    const std::string wanted = Simplified(name);
    // Unnamed values have empty names; without the check, "-" would simplify to nothing and match
    // one.
    for (int value = 0; value < std::ssize(names); ++value)
        if (!names[value].empty() && Simplified(names[value]) == wanted)
            return value;
    return std::nullopt;
}

} // namespace soma::detail
