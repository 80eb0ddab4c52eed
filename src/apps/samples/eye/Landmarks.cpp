/*
 * Converts between points about the globe's centre, polar angles and the flat chart of the fundus,
 * and tests points against the cut quarter.
 */
#include "apps/samples/eye/Landmarks.h"

#include "apps/samples/modelling/Curves.h"

namespace soma::samples::eye {

Vec2 OnMeridian(float polar, float radius) {
    return Heading(polar - 90) * radius;
}

Vec3 OnGlobe(float polar, float azimuth, float radius) {
    return Revolve(OnMeridian(polar, radius), azimuth);
}

float PolarAngleOf(Vec3 point) {
    return glm::degrees(std::atan2(glm::length(Vec2(point)), -point.z));
}

Vec3 OnFundus(Vec2 chart, float radius) {
    // Arc length over radius gives radians: 16.2 mm on the chart is about 90 degrees from the back
    // pole.
    const float angle = glm::length(chart) / CavityRadius;
    return Vec3(Normalized(chart) * std::sin(angle), std::cos(angle)) * radius;
}

Vec2 FundusChartOf(Vec3 point) {
    return Normalized(Vec2(point)) * glm::radians(180 - PolarAngleOf(point)) * CavityRadius;
}

bool IsCutAway(Vec3 point, float cutEnd) {
    return point.x < 0 && point.y > 0 && PolarAngleOf(point) < cutEnd;
}

} // namespace soma::samples::eye
