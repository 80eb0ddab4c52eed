/*
 * Converts between matrices, Euler angles, directions and rotations, and moves boxes by matrices.
 * Directions pass through Normalized, which turns a vector too short into zero. Pose::FromMatrix
 * builds on LookRotation, which falls back on RotationBetween when up gives no side.
 */
#include "engine/core/Math.h"

namespace soma {
namespace {

Vec3 AnyPerpendicular(Vec3 direction) {
    return Normalized(glm::cross(std::abs(direction.z) < 0.9f ? axis::Forward : axis::Up, direction));
}

float WrappedDegrees(double radians) {
    // -90 becomes 270, while -0.00005 becomes 0.
    const double degrees = glm::degrees(radians);
    // Rounding noise just below zero must not read back as 360.
    return static_cast<float>(degrees < -1e-4 ? degrees + 360 : std::max(degrees, 0.0));
}

} // namespace

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // Center and Extent of an empty box are zero, so it would otherwise come back as a point.
    if (IsEmpty())
        return {};
    const Vec3 center = TransformPoint(matrix, Center());
    const Vec3 half = Extent() * 0.5f;
    // Absolute values add up the farthest each half axis reaches: turned 90 degrees about y, half
    // sizes (1, 2, 3) become (3, 2, 1).
    const Vec3 reach =
        glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
    return {center - reach, center + reach};
}

Pose Pose::FromMatrix(const Mat4& matrix) {
    const glm::mat3 basis(matrix);
    Vec3 scale{glm::length(basis[0]), glm::length(basis[1]), glm::length(basis[2])};
    // A mirrored basis is no rotation. LookRotation is not given the x column, so a negative x
    // scale carries the mirroring.
    if (glm::determinant(basis) < 0)
        scale.x = -scale.x;
    return {Vec3(matrix[3]), LookRotation(basis[2], basis[1]), scale};
}

Mat4 Pose::Matrix() const {
    const glm::mat3 basis = glm::mat3_cast(rotation);
    return {Vec4(basis[0] * scale.x, 0), Vec4(basis[1] * scale.y, 0), Vec4(basis[2] * scale.z, 0), Vec4(position, 1)};
}

Color Lerp(const Color& from, const Color& to, float factor) {
    return {Lerp(from.r, to.r, factor), Lerp(from.g, to.g, factor), Lerp(from.b, to.b, factor),
            Lerp(from.a, to.a, factor)};
}

Quat Lerp(const Quat& from, const Quat& to, float factor) {
    return factor >= 1 ? to : glm::normalize(glm::slerp(from, to, std::max(factor, 0.f)));
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return axis == Vec3{} ? Quat{} : glm::angleAxis(glm::radians(degrees), Normalized(axis));
}

Quat FromEuler(Vec3 degrees) {
    return AngleAxis(degrees.y, axis::Up) * AngleAxis(degrees.x, axis::Right) * AngleAxis(degrees.z, axis::Forward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // Never negative, so pitch stays within 90 degrees of level: 0 to 90 or 270 to 360.
    const double cosPitch = std::hypot(m[2].x, m[2].z);
    const float pitch = WrappedDegrees(std::atan2(-m[2].y, cosPitch));
    // Looking straight up or down, yaw and roll turn about one axis: yaw takes it all.
    if (cosPitch < 1e-5)
        return {pitch, WrappedDegrees(std::atan2(-m[0].z, m[0].x)), 0};
    return {pitch, WrappedDegrees(std::atan2(m[2].x, m[2].z)), WrappedDegrees(std::atan2(m[0].y, m[1].y))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{})
        return {};
    const Vec3 side = glm::cross(Normalized(up), z);
    if (glm::length(side) < 1e-6f)
        return RotationBetween(axis::Forward, z);
    const Vec3 x = Normalized(side);
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat RotationBetween(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const float cosine = glm::dot(from, to);
    // Opposite directions leave the quaternion below near zero, so half a turn about a
    // perpendicular is used.
    if (cosine < -0.999999f)
        return AngleAxis(180, AnyPerpendicular(from));
    // Normalizing halves the angle: at 90 degrees, w = 1 and a cross of length 1 give w = 0.707,
    // the cosine of 45 degrees.
    return glm::normalize(Quat(1 + cosine, glm::cross(from, to)));
}

} // namespace soma
