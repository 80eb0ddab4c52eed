/*
 * Reads a ColorSet from a list of four or five colours; `value` is written only once the count is
 * right, so a failed read leaves it alone.
 */
#include "engine/canvas/controls/ColorSet.h"

namespace soma {

Result<> Codec<ColorSet>::Read(const Json& json, ColorSet& value, const References& references) {
    std::vector<Color> colors;
    if (const auto read = Codec<std::vector<Color>>::Read(json, colors, references); !read)
        return read;
    if (colors.size() != 4 && colors.size() != 5)
        return Fail("expected four colours, or five with the one for \"on\"");
    // Four colours clear an earlier `on`.
    value = {colors[0], colors[1], colors[2], colors[3], colors.size() == 5 ? std::optional(colors[4]) : std::nullopt};
    return {};
}

} // namespace soma
