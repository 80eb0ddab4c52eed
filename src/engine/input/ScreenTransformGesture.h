#pragma once

#include "engine/core/Action.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace soma {

/// Follows pressed pointers anywhere on the screen while their number is within its limits.
///
/// A mouse can do all that fingers can: a left drag is one pointer, a right or middle drag is two that keep their
/// distance, and the wheel is a pinch that is complete at once.
class ScreenTransformGesture : public Component {
public:
    int MinPointers = 1;
    int MaxPointers = 10;
    /// A gesture whose pointers come down over a graphic that takes the pointer is left alone up to its last release,
    /// wherever they go meanwhile; the wheel is left alone over such a graphic.
    bool SkipsUI = false;

    /// At most once a frame. It is also raised once, with no change, when held pointers come to rest: listeners may
    /// take the movement for a speed.
    Action<> Transformed;
    /// The pointers have left, or become too many or too few, after at least one `Transformed`.
    Action<> TransformCompleted;

    /// Of the pointers' centre since the last `Transformed`, in pixels.
    Vec2 DeltaPosition() const { return mStep.move; }
    /// Of the pointers' spread since the last `Transformed`; 1 is no change.
    float DeltaScale() const { return mStep.scale; }

    void Describe(Fields& fields) override;

protected:
    void Enabled() override;
    void Disabled() override;

private:
    struct Step {
        Vec2 move;
        float scale = 1;
        bool operator==(const Step&) const = default;
    };

    bool Takes(int pointers) const { return pointers >= MinPointers && pointers <= MaxPointers; }
    void Recognize();
    Step MeasurePointers() const;
    /// Holds movement back until it is more than the tremble of a tap.
    Step PastThreshold(Step step);
    void Complete();

    Step mStep;
    int mHeld = 0;
    bool mSkipping = false;
    Step mHeldBack;
    bool mTransforming = false;
};

} // namespace soma
