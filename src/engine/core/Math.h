#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward. Angles are degrees.
namespace soma {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Size = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace axis {
inline const Vec3 Right{1, 0, 0};
inline const Vec3 Up{0, 1, 0};
inline const Vec3 Forward{0, 0, 1};
} // namespace axis

/// sRGB components from 0 to 1; alpha is not premultiplied.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

namespace colors {
inline constexpr Color White{1, 1, 1}, Black{0, 0, 0}, Grey{0.5f, 0.5f, 0.5f}, Clear{0, 0, 0, 0};
inline constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1}, Yellow{1, 1, 0};
} // namespace colors

struct Rect {
    Vec2 min, max;

    Vec2 Extent() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    /// Around both. An empty one adds nothing.
    Rect Union(const Rect& other) const {
        if (other.IsEmpty())
            return *this;
        return IsEmpty() ? other : Rect{glm::min(min, other.min), glm::max(max, other.max)};
    }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box. It starts empty and grows by `Include`.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return max.x < min.x; }
    Vec3 Center() const { return IsEmpty() ? Vec3{} : (min + max) * 0.5f; }
    Vec3 Extent() const { return IsEmpty() ? Vec3{} : max - min; }
    void Include(Vec3 point) { Include(Bounds{point, point}); }
    void Include(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }
    /// The box around this one after it has been moved by `matrix`.
    Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
    Vec3 origin;
    Vec3 direction = axis::Forward; ///< Of length 1.

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// Position, rotation and scale: a matrix taken apart.
struct Pose {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};

    static Pose FromMatrix(const Mat4& matrix);
    Mat4 Matrix() const;
    bool operator==(const Pose&) const = default;
};

inline float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

/// The factor is clamped to 0..1, and 1 gives exactly `to`.
template <class T>
T Lerp(const T& from, const T& to, float factor) {
    return factor >= 1 ? to : from + (to - from) * std::max(factor, 0.f);
}
Color Lerp(const Color& from, const Color& to, float factor);
/// The shorter way round, at an even speed.
Quat Lerp(const Quat& from, const Quat& to, float factor);

/// A vector too short to have a direction gives zero.
template <glm::length_t N>
glm::vec<N, float> Normalized(glm::vec<N, float> vector) {
    const float length = glm::length(vector);
    return length > 1e-12f ? vector / length : glm::vec<N, float>{};
}

Quat AngleAxis(float degrees, Vec3 axis);
/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Each angle in 0..360.
Vec3 ToEuler(Quat rotation);
/// The rotation that turns +z to `forward`. A zero `forward` gives no rotation.
Quat LookRotation(Vec3 forward, Vec3 up = axis::Up);
/// The shortest rotation that turns one direction into the other.
Quat RotationBetween(Vec3 from, Vec3 to);

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
    return Vec3(matrix * Vec4(point, 1));
}

} // namespace soma

/// "(1.0, 2.5, 0.0)"
template <glm::length_t N>
struct fmt::formatter<glm::vec<N, float>> : fmt::formatter<fmt::string_view> {
    auto format(const glm::vec<N, float>& vector, format_context& context) const {
        return fmt::format_to(context.out(), "({:.1f})", fmt::join(&vector.x, &vector.x + N, ", "));
    }
};

/// "RGBA(1.000, 0.000, 0.000, 1.000)"
template <>
struct fmt::formatter<soma::Color> : fmt::formatter<fmt::string_view> {
    auto format(const soma::Color& c, format_context& context) const {
        return fmt::format_to(context.out(), "RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", c.r, c.g, c.b, c.a);
    }
};
