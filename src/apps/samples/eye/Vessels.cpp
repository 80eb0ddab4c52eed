#include "apps/samples/eye/Vessels.h"

#include "apps/samples/eye/Landmarks.h"
#include "apps/samples/eye/Orbit.h"
#include "apps/samples/modelling/Noise.h"
#include "apps/samples/modelling/VesselTree.h"

namespace soma::samples::eye {

namespace {

/// Each trunk is given on the chart of the fundus, from where it has left the disc.
using Trunks = std::vector<std::vector<Vec2>>;

Surface RetinalVessels(const Trunks& trunks, Vec2 offsetInDisc, float tipRadius, std::uint32_t seed) {
    VesselTree tree(CavityRadius - 0.1f);
    for (const auto& trunk : trunks) {
        Spline<Vec3> course{{OnFundus(DiscCentre + offsetInDisc)}};
        for (const Vec2& point : trunk)
            course.values.push_back(OnFundus(point));
        tree.AddTrunk(course);
    }

    // Wide spacing first, so that long branches come before their twigs. The fovea has no vessels.
    Random random(seed);
    const auto supply = [&](float fromFovea, float spacing) {
        const auto crossesMacula = [&](Vec3 point) {
            return glm::length(FundusChartOf(point)) < std::min(fromFovea, 3.f);
        };
        tree.Supply(OnFundus(Heading(random.Between(0, 360)) * fromFovea), spacing, crossesMacula);
    };
    for (const float spacing : {3.6f, 2.4f, 1.5f})
        for (int attempt = 0; attempt < 400; ++attempt)
            supply(random.Between(MaculaRadius + 1, 18.5f), spacing);
    for (int attempt = 0; attempt < 12; ++attempt)
        supply(random.Between(1.3f, 1.9f), 1.3f);
    Surface vessels = tree.Tubes(tipRadius, [](Vec3 point) { return !IsCutAway(point, RetinaCutEnd); });

    // The central vessel, which shows at the cut end of the nerve.
    auto central = OpticNerveCourse().Sampled(24);
    central.push_back(central.back() + Normalized(central.back() - central[central.size() - 2]) * 0.6f);
    for (Vec3& point : central)
        point += Vec3(offsetInDisc * 1.5f, 0);
    vessels.Add(Tube(central, 0.26f, 12));
    return vessels;
}

bool IsOnSclera(Vec3 point) {
    return !IsCutAway(point, ScleraCutEnd) && PolarAngleOf(point) > Limbus + 0.7f;
}

} // namespace

Surface RetinalArteries() {
    const Trunks trunks = {
        {{3.7f, 2.6f}, {1.2f, 4.3f}, {-2.5f, 4.7f}, {-7, 4.6f}, {-12, 5.5f}, {-17, 6.5f}},
        {{3.8f, -1.9f}, {1.4f, -3.9f}, {-2.4f, -4.5f}, {-7, -4.6f}, {-12, -5.6f}, {-17, -7}},
        {{5.1f, 2.4f}, {7, 4.8f}, {9.4f, 8}, {12, 12.5f}},
        {{5.2f, -1.4f}, {7.4f, -3.6f}, {10.4f, -6.8f}, {14, -11}},
    };
    return RetinalVessels(trunks, {0.2f, 0}, 0.021f, 1);
}

Surface RetinalVeins() {
    const Trunks trunks = {
        {{3.9f, 3}, {1.9f, 5.4f}, {-1.8f, 6.6f}, {-6, 8}, {-10, 10.5f}, {-13, 13}},
        {{3.9f, -2.4f}, {2, -5}, {-1.6f, -6.5f}, {-5.5f, -8.2f}, {-9, -11}, {-12, -14}},
        {{5.6f, 1.7f}, {8.4f, 3}, {12.4f, 4.6f}, {17, 6.5f}},
        {{4.8f, -2}, {6, -5.4f}, {7, -10}, {8, -16}},
    };
    return RetinalVessels(trunks, {-0.2f, 0}, 0.026f, 2);
}

Surface AnteriorCiliaryArteries() {
    // They come forward out of the rectus tendons, two from each but one from the lateral.
    VesselTree tree(ScleraRadius);
    for (const float azimuth : {349.f, 11.f, 101.f, 169.f, 192.f, 258.f, 282.f})
        tree.AddTrunk({{OnGlobe(68, azimuth, ScleraRadius), OnGlobe(54, azimuth + 2, ScleraRadius),
                        OnGlobe(44, azimuth - 3, ScleraRadius), OnGlobe(35, azimuth + 4, ScleraRadius)}});
    Random random(3);
    for (const float spacing : {2.6f, 1.6f, 1.f})
        for (int attempt = 0; attempt < 150; ++attempt) {
            const float polar = random.Between(Limbus + 2, 58);
            tree.Supply(OnGlobe(polar, random.Between(0, 360), 1), spacing);
        }
    return tree.Tubes(0.02f, IsOnSclera);
}

Surface PosteriorCiliaryArteries() {
    // They wind forward along the nerve and pierce the sclera in a ring around it.
    constexpr int Count = 8;
    const Spline<Vec3> nerve = OpticNerveCourse();
    Surface arteries;
    for (int i = 0; i < Count; ++i) {
        const auto around = [&](float twist) { return Heading(360.f * i / Count + twist); };
        const auto beside = [&](float along, float twist, float distance) {
            return nerve(along) + Vec3(around(twist) * distance, 0);
        };
        const Spline<Vec3> course{{beside(0.8f, 50, 1.8f), beside(0.62f, 44, 2.35f), beside(0.45f, 22, 2.45f),
                                   beside(0.3f, 26, 2.5f), beside(0.17f, 4, 2.8f),
                                   OnFundus(DiscCentre + around(8) * 2.7f, ScleraRadius + 0.7f),
                                   OnFundus(DiscCentre + around(0) * 3.5f, ScleraRadius - 0.4f)}};
        arteries.Add(Tube(course.Sampled(48), 0.17f, 8));
    }
    return arteries;
}

Surface VorticoseVeins() {
    // One leaves each quadrant behind the equator; the upper temporal one goes with the cut.
    Surface veins;
    for (const float azimuth : {128.f, 222.f, 312.f}) {
        const Spline<Vec3> course{{OnGlobe(104, azimuth, ScleraRadius - 0.4f), OnGlobe(112, azimuth + 2, 12.1f),
                                   OnGlobe(121, azimuth - 2, 12.3f), OnGlobe(130, azimuth + 2, 12.8f),
                                   OnGlobe(137, azimuth, 14.2f)}};
        veins.Add(Tube(course.Sampled(28), 0.36f, 14));
    }
    return veins;
}

Surface ScleralVenousSinus() {
    // A ring within the limbus, whose ends stand a little proud of the cut.
    std::vector<Vec3> course;
    for (float azimuth = 89; azimuth <= 361; azimuth += 4)
        course.push_back(OnGlobe(33.6f, azimuth, ChoroidRadius + 0.3f));
    return Tube(course, 0.17f, 12);
}

} // namespace soma::samples::eye
