#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace soma::samples {

/// The unit vector at that angle from +x towards +y.
inline Vec2 Heading(float degrees) {
    const float radians = glm::radians(std::fmod(degrees, 360.f));
    return {std::cos(radians), std::sin(radians)};
}

/// 1 at `middle`, fading smoothly to about a third at `width` from it.
inline float Bell(float value, float middle, float width) {
    const float offset = (value - middle) / width;
    return std::exp(-offset * offset);
}

/// Eases from 0 at `from` to 1 at `to`, which may be the smaller.
inline float Ramp(float value, float from, float to) {
    return glm::smoothstep(0.f, 1.f, (value - from) / (to - from));
}

/// A smooth curve through two or more values, which lie at even steps of `t` from 0 to 1.
template <class T>
struct Spline {
    std::vector<T> values;

    T operator()(float t) const {
        const int last = static_cast<int>(values.size()) - 1;
        const int span = std::clamp(static_cast<int>(t * last), 0, last - 1);
        const float s = t * last - span;
        const T from = values[span], to = values[span + 1];
        const T before = span > 0 ? values[span - 1] : 2.f * from - to;
        const T after = span + 2 <= last ? values[span + 2] : 2.f * to - from;
        const T leave = (to - before) * 0.5f, arrive = (after - from) * 0.5f, chord = to - from;
        return from + s * (leave + s * (3.f * chord - 2.f * leave - arrive + s * (leave + arrive - 2.f * chord)));
    }

    /// The values at both ends of each of `steps` even steps.
    std::vector<T> Sampled(int steps) const {
        std::vector<T> samples;
        for (int step = 0; step <= steps; ++step)
            samples.push_back((*this)(static_cast<float>(step) / steps));
        return samples;
    }
};

} // namespace soma::samples
