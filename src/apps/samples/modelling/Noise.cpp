/*
 * Derives noise and random numbers from one integer hash, Scramble, without tables or shared
 * state. Noise sums octaves of GradientNoise, and Veins marks where that sum crosses zero.
 */
#include "apps/samples/modelling/Noise.h"

#include "apps/samples/modelling/Curves.h"

namespace soma::samples {

namespace {

std::uint32_t Scramble(std::uint32_t bits) {
    bits = (bits ^ bits >> 16) * 0x7FEB352Du;
    bits = (bits ^ bits >> 15) * 0x846CA68Bu;
    return bits ^ bits >> 16;
}

float GradientNoise(Vec3 point) {
    const Vec3 cell = glm::floor(point), within = point - cell;
    const Vec3 blend = within * within * (3.f - 2.f * within);
    float sum = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 offset(corner & 1, corner >> 1 & 1, corner >> 2);
        // Going through signed to unsigned lets negative cells wrap to well-defined values.
        const glm::uvec3 lattice = glm::ivec3(cell + offset);
        const std::uint32_t bits = Scramble(lattice.x * 73856093u ^ lattice.y * 19349663u ^ lattice.z * 83492791u);
        const Vec3 gradient = Vec3(bits & 255, bits >> 8 & 255, bits >> 16 & 255) / 127.5f - 1.f;
        const Vec3 weight = glm::mix(1.f - blend, blend, offset);
        sum += weight.x * weight.y * weight.z * glm::dot(gradient, within - offset);
    }
    return 2 * sum;
}

} // namespace

float Noise(Vec3 point, int octaves) {
    const float coarse = GradientNoise(point);
    // With a factor of 2 and no shift, the zeros at whole coordinates would coincide in all
    // octaves.
    return octaves > 1 ? coarse + 0.5f * Noise(point * 2.03f + 11.7f, octaves - 1) : coarse;
}

float Veins(Vec3 point, float width) {
    return Ramp(std::abs(Noise(point, 2)), width, 0);
}

float Random::Between(float least, float most) {
    // A float holds 24 bits exactly, so the fraction stays below 1; the full 32 could round up to
    // it.
    return glm::mix(least, most, (Scramble(++mState) >> 8) / static_cast<float>(1 << 24));
}

} // namespace soma::samples
