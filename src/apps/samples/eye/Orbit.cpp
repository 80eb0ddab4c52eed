#include "apps/samples/eye/Orbit.h"

#include "apps/samples/eye/Landmarks.h"
#include "apps/samples/modelling/Noise.h"

namespace soma::samples::eye {

namespace {

const Vec3 TrochleaCentre{12.6f, 11.6f, -6.5f};
constexpr float TendinousRingRadius = 3.3f;

/// One cross-section of a muscle.
struct Station {
    Vec3 underside;
    /// The way that the broad face looks.
    Vec3 facing;
    float width, thickness;
    /// The texture's v.
    float fibre;
};

/// What would hang into the opening is pressed flat against its side, and so looks cut with the globe.
Vec3 OutOfTheOpening(Vec3 point) {
    const float behindCut = std::max(0.f, point.z - OnMeridian(ScleraCutEnd, ScleraRadius).y + 1);
    const float overhang = 0.14f * behindCut * behindCut - 0.03f;
    if (point.x > -overhang || point.y < overhang)
        return point;
    return -point.x < point.y ? Vec3(-overhang, point.y, point.z) : Vec3(point.x, overhang, point.z);
}

/// A band from its insertion to its origin, which wraps around the globe where it lies on it.
Surface Muscle(const std::vector<Station>& stations) {
    Spline<Vec3> course, facing, measures;
    for (const Station& station : stations) {
        course.values.push_back(station.underside);
        facing.values.push_back(Normalized(station.facing));
        measures.values.push_back({station.width, station.thickness, station.fibre});
    }
    const auto point = [&](Vec2 uv) {
        const Vec3 middle = course(uv.y);
        const Vec3 tangent = Normalized(course(uv.y + 0.01f) - course(uv.y - 0.01f));
        const Vec3 side = Normalized(glm::cross(facing(uv.y), tangent));
        const Vec2 size = Vec2(measures(uv.y)) * (uv.y > 0 && uv.y < 1 ? Vec2(1) : Vec2(0.8f, 0));
        const Vec2 around = Heading(360 * uv.x);
        const float bundles = 1 + 0.07f * Noise(Vec3(around * 4.5f, uv.y * 1.5f));
        const float lift = size.y / 2 * (1 + around.y * bundles);

        const Vec3 flat = middle + side * (around.x * size.x / 2);
        const Vec3 free = flat + glm::cross(tangent, side) * lift;
        const Vec3 wrapped = Normalized(flat) * (std::max(glm::length(middle), ScleraRadius + 0.02f) + lift);
        return OutOfTheOpening(glm::mix(free, wrapped, Ramp(glm::length(middle), 18, 13)));
    };
    Surface muscle;
    muscle.Add({{48, 72}, point});
    for (Vec2& uv : muscle.uvs)
        uv.y = Clamp01(measures(uv.y).z);
    return muscle;
}

/// `fromLimbus` is the distance of the insertion, which grows in a spiral from the medial to the superior muscle.
Surface Rectus(float azimuth, float fromLimbus, float width) {
    const float insertion = Limbus + glm::degrees(fromLimbus / ScleraRadius);
    const Vec3 outward = Revolve({1, 0}, azimuth);
    const Vec3 equator = OnGlobe(97, azimuth, ScleraRadius + 0.25f);
    const Vec3 origin = OrbitApex + outward * (TendinousRingRadius - 0.8f);
    const auto onGlobe = [&](float polar, float above, float breadth, float thickness, float fibre) {
        const Vec3 underside = OnGlobe(polar, azimuth, ScleraRadius + above);
        return Station{underside, underside, breadth, thickness, fibre};
    };
    // The oblique muscles pass beneath the superior and the lateral rectus.
    const auto inCone = [&](float share, float bulge, float breadth, float thickness, float fibre) {
        const Vec3 place = glm::mix(equator, origin, share) + outward * bulge;
        const Vec3 underside = Normalized(place) * std::max(glm::length(place), ScleraRadius + 0.9f);
        return Station{underside, outward, breadth, thickness, fibre};
    };
    return Muscle({onGlobe(insertion, 0, width, 0.25f, 0),
                   onGlobe(glm::mix(insertion, 97.f, 0.45f), 0.03f, width * 0.88f, 0.7f, 0.16f),
                   onGlobe(97, 0.25f, width * 0.88f, 1.7f, 0.32f), inCone(0.17f, 0.5f, width * 0.95f, 2.7f, 0.45f),
                   inCone(0.38f, 1, width * 0.95f, 3.3f, 0.58f), inCone(0.6f, 0.9f, width * 0.8f, 3.1f, 0.72f),
                   inCone(0.82f, 0.4f, width * 0.55f, 2.2f, 0.86f), inCone(1, 0, width * 0.36f, 1.2f, 1)});
}

/// A station that lies `above` the sclera in the direction of `towards`.
Station OverGlobe(Vec3 towards, float above, float width, float thickness, float fibre) {
    return {Normalized(towards) * (ScleraRadius + above), towards, width, thickness, fibre};
}

} // namespace

Spline<Vec3> OpticNerveCourse() {
    // It has slack, so that the eye can turn.
    return {{OnFundus(DiscCentre, ChoroidRadius + 0.2f),
             {6.7f, 0.4f, 15.5f},
             {7.7f, -0.5f, 21.5f},
             {9.3f, -0.2f, 28},
             OrbitApex,
             OrbitApex + Vec3(2.4f, 0.6f, 5.5f)}};
}

Surface OpticNerve() {
    const Spline<Vec3> course = OpticNerveCourse();
    std::vector<TubePoint> path;
    for (int step = 0; step <= 60; ++step) {
        const float along = step / 60.f;
        path.push_back({course(along), 1.95f + 0.55f * Bell(along, 0, 0.07f) + 0.15f * Bell(along, 0.2f, 0.2f)});
    }
    return Tube(path, 40);
}

Surface SuperiorRectus() {
    return Rectus(0, 7.7f, 10.2f);
}

Surface InferiorRectus() {
    return Rectus(180, 6.5f, 9.4f);
}

Surface MedialRectus() {
    return Rectus(270, 5.5f, 10);
}

Surface LateralRectus() {
    return Rectus(90, 6.9f, 9.2f);
}

Surface SuperiorOblique() {
    // The tendon fans out behind the equator under the superior rectus, and turns through the trochlea.
    const Vec3 up{0.25f, 1, 0}, wall{0.7f, 0.7f, 0};
    const Vec3 pulley = TrochleaCentre - Normalized(up) * 0.65f;
    return Muscle({OverGlobe({-2.4f, 6.2f, 10.2f}, 0, 6.4f, 0.3f, 0),
                   OverGlobe({1.9f, 9.4f, 7}, 0.03f, 5, 0.5f, 0.03f),
                   OverGlobe({5.8f, 10.6f, 2.4f}, 0.3f, 3, 0.8f, 0.06f),
                   {{9, 11, -2.8f}, up, 1.7f, 1.2f, 0.08f},
                   {pulley + Vec3(-1.7f, 0, 0.7f), up, 1.4f, 1.3f, 0.1f},
                   {pulley, up, 1.4f, 1.3f, 0.11f},
                   {pulley + Vec3(1.2f, -0.2f, 1.6f), up, 1.4f, 1.3f, 0.12f},
                   {{14.1f, 10.3f, -0.5f}, up, 1.9f, 1.6f, 0.17f},
                   {{14.4f, 9.4f, 6.5f}, wall, 3.6f, 2.6f, 0.34f},
                   {{14.6f, 8, 15}, wall, 4.8f, 3.2f, 0.54f},
                   {{14.7f, 6.1f, 23}, wall, 4.2f, 2.8f, 0.72f},
                   {{14.6f, 4.2f, 30}, wall, 2.8f, 1.9f, 0.87f},
                   {OrbitApex + Vec3(2.2f, 2.2f, -0.5f), wall, 1.7f, 1.1f, 1}});
}

Surface InferiorOblique() {
    // From under the lateral rectus, below the inferior rectus, to the floor of the orbit. It has hardly any tendon.
    return Muscle({OverGlobe({-6.6f, -1.8f, 9.9f}, 0, 7, 0.3f, 0.13f),
                   OverGlobe({-8.2f, -5.4f, 7.2f}, 0.05f, 7, 0.9f, 0.3f),
                   OverGlobe({-7.2f, -9.6f, 4.2f}, 0.8f, 6.6f, 1.9f, 0.44f),
                   OverGlobe({-3, -13.4f, 1.2f}, 1.95f, 6.2f, 2.3f, 0.58f),
                   OverGlobe({2.4f, -13.6f, -1.8f}, 1.7f, 5.4f, 2.3f, 0.72f),
                   {{7, -12.9f, -4.6f}, {0.2f, -1, 0}, 4, 1.9f, 0.86f},
                   {{10.4f, -12.6f, -6.8f}, {0.1f, -1, 0}, 2.8f, 1.2f, 1}});
}

Surface Trochlea() {
    return Ring(TrochleaCentre, {1, -0.1f, 0.3f}, 1.12f, {0.4f, 1});
}

Surface CommonTendinousRing() {
    return Ring(OrbitApex, {0.38f, 0.1f, 1}, TendinousRingRadius, {1.05f, 1.7f});
}

} // namespace soma::samples::eye
