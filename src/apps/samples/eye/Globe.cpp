#include "apps/samples/eye/Globe.h"

#include "apps/samples/eye/Landmarks.h"
#include "apps/samples/modelling/Curves.h"
#include "apps/samples/modelling/Noise.h"

namespace soma::samples::eye {

namespace {

/// Between faces that would otherwise coincide.
constexpr float Gap = 0.02f;
/// The polar angle of the limbus on the inside, where the wall is bevelled.
constexpr float InnerLimbus = 32.5f;
constexpr float LensEquatorZ = -7.8f, LensRadius = 4.65f;

const Wedge Quarter{0, 90};

/// The quarter of a coat that runs from the polar angle `front` to the back pole.
Wedge QuarterUpTo(float cutEnd, float front) {
    return {0, 90, (cutEnd - front) / (180 - front)};
}

/// A circular arc from the axis at `apexZ` to `edge`.
Vec2 OnDome(float apexZ, Vec2 edge, float along) {
    const float height = edge.y - apexZ;
    const float radius = (edge.x * edge.x + height * height) / (2 * height);
    return OnMeridian(along * glm::degrees(std::asin(edge.x / radius)), radius) + Vec2(0, apexZ + radius);
}

/// From the front pole at 0 to the back pole at 180. The front is the flatter face.
Vec2 OnLens(float polar) {
    const Vec2 round = OnMeridian(polar, 1);
    const float depth = glm::mix(1.6f, 2.5f, Ramp(round.y, -0.6f, 0.6f));
    const float taper = 1 - 0.22f * round.x * round.x;
    return {LensRadius * round.x, LensEquatorZ + depth * round.y * taper};
}

Vec2 FundusUv(Vec3 point) {
    return FundusChartOf(point) / (2 * FundusRadius) + 0.5f;
}

/// A round area of the fundus. `height` takes the share of the way from its middle to its edge.
Surface FundusPlaque(Vec2 centre, float radius, const Spline<float>& height) {
    const auto point = [&](Vec2 uv) {
        return OnFundus(centre + Heading(360 * uv.x) * radius * uv.y, CavityRadius - height(uv.y));
    };
    Surface plaque;
    plaque.Add({{48, 16}, point});
    plaque.Project(FundusUv);
    return plaque;
}

} // namespace

Shell Sclera() {
    const auto wall = [](float along, float) {
        return Section{OnMeridian(glm::mix(Limbus, 180.f, along), ScleraRadius),
                       OnMeridian(glm::mix(InnerLimbus, 180.f, along), ChoroidRadius + Gap)};
    };
    return Shell::Make({128, 64}, wall, QuarterUpTo(ScleraCutEnd, Limbus));
}

Shell Cornea() {
    const auto wall = [](float along, float) {
        return Section{OnDome(-12.95f, OnMeridian(Limbus - 0.1f, ScleraRadius), along),
                       OnDome(-12.4f, OnMeridian(InnerLimbus - 0.1f, ChoroidRadius + Gap), along)};
    };
    return Shell::Make({128, 24}, wall, Quarter);
}

Shell Choroid() {
    const auto wall = [](float along, float) {
        const float polar = glm::mix(OraSerrata, 180.f, along);
        return Section{OnMeridian(polar, ChoroidRadius), OnMeridian(polar, RetinaRadius + Gap)};
    };
    return Shell::Make({128, 48}, wall, QuarterUpTo(ChoroidCutEnd, OraSerrata));
}

Shell CiliaryBody() {
    const Vec2 root = OnMeridian(33.5f, ChoroidRadius), end = OnMeridian(OraSerrata, RetinaRadius);
    const Spline<Vec2> valley{{root, {6.1f, -8.75f}, {6.25f, -8.1f}, {6.8f, -7.45f}, {7.6f, -6.9f}, {8.7f, -6}, end}};
    const Spline<Vec2> ridge{{root, {5.6f, -8.65f}, {5.4f, -7.75f}, {6.2f, -7.05f}, {7.5f, -6.8f}, {8.7f, -6}, end}};
    const auto wall = [&](float along, float azimuth) {
        const float fold = std::sqrt(std::max(0.f, 0.5f + 0.5f * Heading(azimuth * CiliaryProcesses).x));
        return Section{OnMeridian(glm::mix(33.5f, OraSerrata, along), ChoroidRadius),
                       glm::mix(valley(along), ridge(along), fold)};
    };
    return Shell::Make({CiliaryProcesses * 6, 24}, wall, Quarter);
}

Shell Iris() {
    // From the margin of the pupil, over the collarette, to the root.
    const Spline<Vec2> front{
        {{1.85f, -9.5f}, {2.3f, -9.78f}, {3.2f, -9.85f}, {4.2f, -9.62f}, {5.2f, -9.42f}, {6.15f, -9.3f}}};
    const Spline<Vec2> back{
        {{1.85f, -9.36f}, {2.3f, -9.28f}, {3.2f, -9.2f}, {4.2f, -9.1f}, {5.2f, -9}, {6.1f, -8.95f}}};
    const auto wall = [&](float along, float azimuth) {
        const float furrows = 0.03f * Noise(Vec3(Heading(azimuth) * 9.f, along * 1.5f)) * Bell(along, 0.5f, 0.35f);
        return Section{front(along) + Vec2(0, furrows), back(along)};
    };
    return Shell::Make({192, 20}, wall, Quarter);
}

Shell Retina() {
    const auto wall = [](float along, float azimuth) {
        const float teeth = 4 * (1 - std::abs(Heading(azimuth * 16).y)) * Ramp(along, 0.2f, 0);
        const float polar = glm::mix(OraSerrata - 1, 180.f, along) - teeth;
        const float thickness = (RetinaRadius - CavityRadius) * glm::mix(0.45f, 1.f, Ramp(along, 0, 0.1f));
        return Section{OnMeridian(polar, RetinaRadius), OnMeridian(polar, RetinaRadius - thickness)};
    };
    Shell retina = Shell::Make({192, 48}, wall, QuarterUpTo(RetinaCutEnd, OraSerrata - 1));
    retina.inner.Project(FundusUv);
    return retina;
}

Surface Macula() {
    return FundusPlaque({}, MaculaRadius, {{0.03f, 0.08f, 0.09f, 0.07f, 0.05f, 0.04f}});
}

Surface OpticDisc() {
    return FundusPlaque(DiscCentre, DiscRadius * 1.15f, {{0.04f, 0.05f, 0.09f, 0.11f, 0.07f, 0.04f}});
}

Surface Lens() {
    Surface lens;
    lens.Add({{72, 40}, [](Vec2 uv) { return Revolve(OnLens(180 * uv.y), 360 * uv.x); }});
    return lens;
}

Surface Zonules() {
    // Each valley between two processes sends a fibre to the front of the lens, its equator and its back.
    const std::pair<Vec2, float> fibres[] = {{{6.3f, -7.7f}, 62}, {{6.3f, -7.8f}, 90}, {{6.8f, -7.3f}, 116}};
    Surface zonules;
    for (int valley = CiliaryProcesses / 4; valley < CiliaryProcesses; ++valley) {
        const float azimuth = (valley + 0.5f) * 360 / CiliaryProcesses;
        for (const auto& [origin, polar] : fibres)
            zonules.Add(Tube(std::array{Revolve(origin, azimuth), Revolve(OnLens(polar), azimuth)}, 0.04f, 5));
    }
    return zonules;
}

Shell VitreousBody() {
    constexpr float Radius = CavityRadius - 0.3f, FrontShare = 0.3f;
    // The front is hollowed to hold the lens.
    const Spline<Vec2> front{
        {{0, -5.2f}, {2.2f, -5.55f}, {4, -6.5f}, {5.6f, -6.75f}, {7.5f, -6.2f}, OnMeridian(62, Radius)}};
    const auto wall = [&](float along, float) {
        const float back = (along - FrontShare) / (1 - FrontShare);
        return Section{back < 0 ? front(along / FrontShare) : OnMeridian(glm::mix(62.f, 180.f, back), Radius), {}};
    };
    return Shell::Make({96, 60}, wall, {-90, 90});
}

} // namespace soma::samples::eye
