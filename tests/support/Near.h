/*
 * Compares vectors by the distance between them, not component by component, and prints them as
 * "(0, 1, 0)".
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/core/Math.h"

namespace glm {

// Stands in `glm` because GoogleTest looks for `PrintTo` in the namespace of the argument.
template <length_t N>
void PrintTo(const vec<N, float>& vector, std::ostream* out) {
    *out << fmt::format("({})", fmt::join(&vector.x, &vector.x + N, ", "));
}

} // namespace glm

namespace soma::test {

MATCHER_P2(Near, expected, tolerance, "") {
    return glm::distance(arg, expected) <= tolerance;
}

/// `EXPECT_THAT(object.Position(), Near(Vec3(0, 1, 0)))`
template <glm::length_t N>
auto Near(glm::vec<N, float> expected) {
    return Near(expected, 1e-3f);
}

} // namespace soma::test
