#pragma once

#include "engine/core/Fields.h"

namespace soma {

/// The tint of a control's graphic in each state. Stored as "normal highlighted pressed disabled [on]".
struct ColorSet {
    Color normal;
    Color highlighted;
    Color pressed{0.78f, 0.78f, 0.78f};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    /// Of a toggle that is on. Without it the toggle looks the same on and off.
    std::optional<Color> on;
};

template <>
struct Codec<ColorSet> {
    static Result<> Read(const Json& json, ColorSet& value, const References& references);
};

} // namespace soma
