#pragma once

#include "apps/samples/modelling/Shapes.h"

// A right eye, in millimetres about the centre of the globe. It looks along -z, and its nasal side is +x. A polar angle
// counts from the front pole; azimuth 0 is superior, 90 temporal, 180 inferior and 270 nasal.
namespace soma::samples::eye {

// The radius at which each coat begins, from outside. They are a little thicker than in life, to show in the cut.
inline constexpr float ScleraRadius = 12, ChoroidRadius = 11.15f, RetinaRadius = 10.7f, CavityRadius = 10.3f;

// Polar angles.
inline constexpr float Limbus = 29, OraSerrata = 65;
/// The upper temporal quarter is cut away up to these, so that each coat shows a step beyond the one outside it.
inline constexpr float ScleraCutEnd = 126, ChoroidCutEnd = 118, RetinaCutEnd = 111;

inline constexpr int CiliaryProcesses = 72;

/// On the chart of the fundus, whose origin is the fovea.
inline const Vec2 DiscCentre{4.3f, 0.5f};
inline constexpr float DiscRadius = 1.2f, MaculaRadius = 2.6f;
/// The chart's radius, which takes in the ora serrata.
inline constexpr float FundusRadius = 22;

/// The middle of the common tendinous ring.
inline const Vec3 OrbitApex{12, 0.5f, 35};

/// As (radius, z).
Vec2 OnMeridian(float polar, float radius);
Vec3 OnGlobe(float polar, float azimuth, float radius);
float PolarAngleOf(Vec3 point);

/// The chart of the fundus is in millimetres along the retina from the back pole, x nasal and y up.
Vec3 OnFundus(Vec2 chart, float radius = CavityRadius);
Vec2 FundusChartOf(Vec3 point);

/// Whether the point is in the quarter that is cut away up to the polar angle `cutEnd`.
bool IsCutAway(Vec3 point, float cutEnd);

} // namespace soma::samples::eye
