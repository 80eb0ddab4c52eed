/*
 * Reads insets from JSON in their short and long forms.
 */
#include "engine/canvas/Insets.h"

namespace soma {

Result<> Codec<Insets>::Read(const Json& json, Insets& value, const References&) {
    std::array<float, 4> n{};
    const std::size_t count = detail::ItemsOf(json).size() == 2 ? 2 : 4;
    if (!detail::ReadComponents(json, {n.data(), count}, "ltrb"))
        return Fail("expected 1, 2 or 4 numbers");
    // With a count of 2 the indices wrap: "10 20" gives left and right 10, top and bottom 20.
    value = {n[0], n[1], n[2 % count], n[3 % count]};
    return {};
}

} // namespace soma
