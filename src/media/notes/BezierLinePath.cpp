/*
 * Builds a smooth path through points and turns it into points to draw. Interpolate, SamplePoints
 * or SetControlPoints fills mControlPoints first; the drawing methods then evaluate the curves, at
 * even steps or by halving where they bend. Neighbouring curves share a control point, so both
 * ways skip the first point of each curve after the first.
 */
#include "media/notes/BezierLinePath.h"

namespace soma {
namespace {

float SquaredDistance(Vec3 a, Vec3 b) {
    return glm::dot(a - b, a - b);
}

} // namespace

void BezierLinePath::Interpolate(std::span<const Vec3> points, float scale) {
    mControlPoints.clear();
    if (points.size() < 2)
        return;
    const std::size_t last = points.size() - 1;
    mControlPoints = {points[0], points[0] + scale * (points[1] - points[0])};
    for (std::size_t i = 1; i < last; ++i) {
        // Both handles of a point lie along the line between its neighbours, so the curves meet
        // without a corner. Four points give 2 + 2 * 3 + 2 = 10 control points, which make three
        // curves.
        const Vec3 tangent = scale * Normalized(points[i + 1] - points[i - 1]);
        mControlPoints.push_back(points[i] - tangent * glm::distance(points[i], points[i - 1]));
        mControlPoints.push_back(points[i]);
        mControlPoints.push_back(points[i] + tangent * glm::distance(points[i + 1], points[i]));
    }
    mControlPoints.push_back(points[last] - scale * (points[last] - points[last - 1]));
    mControlPoints.push_back(points[last]);
}

void BezierLinePath::SamplePoints(std::span<const Vec3> source, float minSqrDistance, float maxSqrDistance,
                                  float scale) {
    if (source.size() < 2)
        return;
    Points kept{source[0]};
    Vec3 candidate = source[1];
    // The candidate trails next by one and is kept when next is far enough from both it and the
    // last kept point. For x = 0 to 5 in steps of 1, with limits 0.5 and 5, this keeps 0, 2 and 4
    // and leaves 5 as the candidate.
    for (const Vec3& next : source.subspan(2)) {
        if (SquaredDistance(candidate, next) > minSqrDistance && SquaredDistance(kept.back(), next) > maxSqrDistance)
            kept.push_back(candidate);
        candidate = next;
    }
    if (kept.size() < 2)
        return;

    // The last segment may be very short: move the point before it halfway between its neighbours.
    const Vec3 before = kept[kept.size() - 2];
    Vec3& last = kept.back();
    // With 2, 4 and 5 at the end, the distances are 2 and 1, so 4 moves back by 0.5 to 3.5. The
    // reference points into kept and must not be used after the push_back below.
    last += Normalized(before - candidate) * (glm::distance(last, before) - glm::distance(candidate, last)) / 2.f;
    kept.push_back(candidate);
    std::ranges::reverse(kept);
    Interpolate(kept, scale);
}

Vec3 BezierLinePath::CalculateBezierPoint(int curveIndex, float t) const {
    // The call to at throws for a curve that does not exist.
    const auto control = [&](int i) { return mControlPoints.at(3 * curveIndex + i); };
    return CalculateBezierPoint(t, control(0), control(1), control(2), control(3));
}

Vec3 BezierLinePath::CalculateBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

BezierLinePath::Points BezierLinePath::GetDrawingPoints0() const {
    Points points;
    for (int curve = 0; curve < CurveCount(); ++curve)
        for (int i = curve == 0 ? 0 : 1; i <= SEGMENTS_PER_CURVE; ++i)
            points.push_back(CalculateBezierPoint(curve, static_cast<float>(i) / SEGMENTS_PER_CURVE));
    return points;
}

BezierLinePath::Points BezierLinePath::GetDrawingPoints2() const {
    Points points;
    for (int curve = 0; curve < CurveCount(); ++curve) {
        const Points piece = FindDrawingPoints(curve);
        points.insert(points.end(), piece.begin() + (curve == 0 ? 0 : 1), piece.end());
    }
    return points;
}

BezierLinePath::Points BezierLinePath::FindDrawingPoints(int curveIndex) const {
    Points points{CalculateBezierPoint(curveIndex, 0), CalculateBezierPoint(curveIndex, 1)};
    // Both ends are already in the list, so new points go in from index 1, between them.
    FindDrawingPoints(curveIndex, 0, 1, points, 1);
    return points;
}

int BezierLinePath::FindDrawingPoints(int curveIndex, float t0, float t1, Points& points, int insertionIndex,
                                      int depth) const {
    // A curve through far or broken points never looks flat, nor do its ends come together: the depth ends it.
    if (depth >= MOST_DIVISIONS)
        return 0;
    const Vec3 left = CalculateBezierPoint(curveIndex, t0);
    const Vec3 right = CalculateBezierPoint(curveIndex, t1);
    if (SquaredDistance(left, right) < MINIMUM_SQR_DISTANCE)
        return 0;
    const float tMiddle = (t0 + t1) / 2;
    const Vec3 middle = CalculateBezierPoint(curveIndex, tMiddle);
    // On a straight piece the two directions oppose and the product is -1; above -0.99 the piece
    // is more than about 8 degrees off straight.
    const bool bends = glm::dot(Normalized(left - middle), Normalized(right - middle)) > DIVISION_THRESHOLD;
    // An S-shaped curve looks straight from its ends and its middle, so a whole curve is divided regardless.
    if (!bends && depth > 0)
        return 0;
    // The left half goes in first, and its count shifts the rest: with insertionIndex 1 and 2
    // points on the left, the middle lands at 3 and the right half starts at 4.
    const int before = FindDrawingPoints(curveIndex, t0, tMiddle, points, insertionIndex, depth + 1);
    points.insert(points.begin() + insertionIndex + before, middle);
    return before + 1 + FindDrawingPoints(curveIndex, tMiddle, t1, points, insertionIndex + before + 1, depth + 1);
}

} // namespace soma
