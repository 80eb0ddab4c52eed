#pragma once

#include <array>

#include "engine/core/Math.h"

namespace soma {

/// A colour for each style of marker. They are drawn at random, and only tell the styles apart within one run.
class ColorCache {
public:
    static constexpr int colorCout = 20;

    ColorCache();
    /// Blue for a number that has none.
    Color GetColor(int num) const;
    static Color RandomColor();

private:
    std::array<Color, colorCout> mColors;
};

} // namespace soma
