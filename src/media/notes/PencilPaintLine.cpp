/*
 * Animates a two-point line: the first point and the start width stay put, while the second point
 * and the end width approach their targets. The setters must come before Begin, which draws the
 * starting state and lets Update run.
 */
#include "media/notes/PencilPaintLine.h"

#include "engine/core/Clock.h"
#include "engine/core/Fields.h"

namespace soma {

void PencilPaintLine::FindRenderer() {
    if (!lineRenderer)
        lineRenderer = Owner().GetOrAdd<LineRenderer>();
}

void PencilPaintLine::SetWidthDetails(float start, float target) {
    mStartWidth = mEndWidth = start;
    mTargetWidth = target;
}

void PencilPaintLine::SetPointsDetails(Vec3 first, Vec3 target) {
    mFirstPoint = mSecondPoint = first;
    mTargetPoint = target;
}

void PencilPaintLine::Begin() {
    mIsLerping = true;
    Show();
}

void PencilPaintLine::Update() {
    if (!mIsLerping)
        return;
    // Covers a share of the remaining way: at speed 2 and a frame of 0.1 s, a drip from y 0 to -10
    // reaches -2, then -3.6. The depth is kept.
    mSecondPoint = {Lerp<Vec2>(mSecondPoint, mTargetPoint, mMoveSpeed * Clock::Delta()), mSecondPoint.z};
    mEndWidth = Lerp(mEndWidth, mTargetWidth, mWidthSpeed * Clock::Delta());
    Show();
}

void PencilPaintLine::Show() {
    lineRenderer->points = {mFirstPoint, mSecondPoint};
    lineRenderer->startWidth = mStartWidth;
    lineRenderer->endWidth = mEndWidth;
}

void PencilPaintLine::Describe(Fields& fields) {
    fields.Add("lineRenderer", lineRenderer);
}

} // namespace soma
