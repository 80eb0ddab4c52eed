/*
 * Draws a fixed table of random opaque colours on construction and looks them up by number, with
 * one fixed colour outside 0 to 19.
 */
#include "tools/editor/ColorCache.h"

#include <algorithm>

#include "framework/util/Util.h"

namespace soma {

ColorCache::ColorCache() {
    std::ranges::generate(mColors, RandomColor);
}

Color ColorCache::GetColor(int num) const {
    return num >= 0 && num < colorCout ? mColors[num] : Color{0, 0, 1, 1};
}

Color ColorCache::RandomColor() {
    const auto channel = [] { return Util::GetRandomInt(0, 256); };
    return Util::RGBToColor(channel(), channel(), channel(), 255);
}

} // namespace soma
