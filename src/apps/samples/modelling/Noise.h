#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace soma::samples {

/// Smooth noise from about -1 to 1 with features one unit wide; each further octave adds finer ones.
float Noise(Vec3 point, int octaves = 1);

/// 1 along a net of winding lines, falling to 0 at about `width` units from them.
float Veins(Vec3 point, float width);

/// The same numbers on every platform, so that every build makes the same samples.
class Random {
public:
    explicit Random(std::uint32_t seed) : mState(seed * 7919) {}

    float Between(float least, float most);

private:
    std::uint32_t mState;
};

} // namespace soma::samples
