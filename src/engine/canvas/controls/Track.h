#pragma once

#include "engine/canvas/controls/Control.h"

namespace soma {

/// The way in which a value grows.
enum class Direction { Right, Up, Left, Down };

/// What a slider and a scroll bar share: a value that follows the pointer along one axis.
class Track : public Control {
public:
    /// After the new value is stored, also when code sets it, and only on a change.
    Action<float> OnValueChanged;

    float Value() const { return mValue; }
    /// The value is clamped.
    void SetValue(float value);
    void SetValueSilently(float value);
    /// Whether the pointer holds it just now.
    bool IsHeld() const { return mHeld; }

    bool Wants(EventKind kind) const override;
    void Receive(EventKind kind, const PointerEvent& event) override;
    bool DragsAtOnce() const override { return true; }
    void Describe(Fields& fields) override;

protected:
    void Created() override;
    void Disabled() override;

    virtual float Clamped(float value) const = 0;
    /// The value that puts the handle's middle at that fraction of its parent, counted the way the value grows.
    virtual float ValueAt(float fraction) const = 0;
    virtual void ShowValue() = 0;
    /// Anchors `part` between two fractions of its parent, counted the way the value grows.
    void Span(RectTransform* part, float from, float to) const;

    Handle<RectTransform> mHandle;

private:
    int Axis() const { return mDirection == Direction::Up || mDirection == Direction::Down ? 1 : 0; }
    bool IsReversed() const { return mDirection == Direction::Left || mDirection == Direction::Down; }
    void Grab(const PointerEvent& event);
    void Follow(Vec2 screenPoint);

    float mValue = 0;
    Direction mDirection = Direction::Right;
    bool mHeld = false;
    /// From the handle's middle to where it was grabbed, in pixels.
    Vec2 mGrip;
};

} // namespace soma
