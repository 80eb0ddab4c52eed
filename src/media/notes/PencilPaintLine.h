#pragma once

#include "engine/render/LineRenderer.h"

namespace soma {

/// A drip that runs down from a stroke and thins out.
class PencilPaintLine : public Component {
public:
    /// By default the object's own.
    Handle<LineRenderer> lineRenderer;

    LineRenderer* GetLineRenderer() const { return lineRenderer; }
    void SetWidthDetails(float start, float target);
    void SetPointsDetails(Vec3 first, Vec3 target);
    /// The part of what is left that it covers in a second.
    void SetMoveLerpSpeed(float speed) { mMoveSpeed = speed; }
    void SetWidthLerpSpeed(float speed) { mWidthSpeed = speed; }
    void Begin();

    void Describe(Fields& fields) override;

protected:
    void Restored() override { FindRenderer(); }
    void Created() override { FindRenderer(); }
    void Update() override;

private:
    void FindRenderer();
    void Show();

    bool mIsLerping = false;
    float mStartWidth = 0, mEndWidth = 0, mTargetWidth = 0;
    float mWidthSpeed = 0, mMoveSpeed = 0;
    Vec3 mFirstPoint, mSecondPoint, mTargetPoint;
};

} // namespace soma
