#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace soma {

/// A chain of cubic Bézier curves. Curve k has the control points 3k to 3k + 3, so the path passes through every third.
class BezierLinePath {
public:
    using Points = std::vector<Vec3>;

    static constexpr int SEGMENTS_PER_CURVE = 10;
    /// A piece of a curve is divided only while its ends are this far apart, squared, and the cosine of the angle at
    /// its middle is above the threshold.
    static constexpr float MINIMUM_SQR_DISTANCE = 0.01f;
    static constexpr float DIVISION_THRESHOLD = -0.99f;
    /// Levels of halving at most, so a curve gives at most 2^10 + 1 points whatever its control points are.
    static constexpr int MOST_DIVISIONS = 10;

    void SetControlPoints(Points points) { mControlPoints = std::move(points); }
    const Points& GetControlPoints() const { return mControlPoints; }
    int CurveCount() const { return (static_cast<int>(mControlPoints.size()) - 1) / 3; }

    /// The path through these points; empty for fewer than two. The inner control points lie `scale` times a segment's
    /// length from its ends.
    void Interpolate(std::span<const Vec3> points, float scale);
    /// The same after thinning out dense points, and from the last to the first. Too few leave the path as it is.
    void SamplePoints(std::span<const Vec3> source, float minSqrDistance, float maxSqrDistance, float scale);

    Vec3 CalculateBezierPoint(int curveIndex, float t) const;
    static Vec3 CalculateBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);

    /// Both give even steps of the parameter.
    Points GetDrawingPoints0() const;
    Points GetDrawingPoints1() const { return GetDrawingPoints0(); }
    /// More points where the path bends.
    Points GetDrawingPoints2() const;
    Points FindDrawingPoints(int curveIndex) const;
    /// Inserts the points that are needed between two parameters, and gives their number. `depth` counts the halvings
    /// that led here: the whole curve, at 0, is always divided.
    int FindDrawingPoints(int curveIndex, float t0, float t1, Points& points, int insertionIndex, int depth = 0) const;

private:
    Points mControlPoints;
};

} // namespace soma
